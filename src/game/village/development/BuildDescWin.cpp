/*
 * Fills and drives the preview of one facility. Open stores the facility number and sets picture,
 * name, gift, income and price from it; OnFrame and Build then work on that stored number until
 * the next Open. Build leaves the purchase itself to DevWindow and, if that succeeds, sets up the
 * quick button for the following facility and closes the window.
 */
#include "game/village/development/BuildDescWin.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/coats/windows/CatWindow.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/foundation/money/MoneyTextUtil.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"
#include "game/village/TotalManager.h"
#include "game/village/development/DevDataManager.h"
#include "game/village/development/DevWindow.h"
#include "game/village/development/FacilityName.h"
#include "game/village/development/ServiceQuickManager.h"

namespace tovalin {

void BuildDescWin::OnCreate() {
  x->onClick.Add([this] { Close(); });
  buildBtn->onClick.Add([this] { Build(); });
}

// Income goes on while the window is open, and may come to cover the price.
void BuildDescWin::OnFrame() {
  if (win->IsActive()) buildBtn->interactable = ddm->GetDevBuildClickable(devNum_);
}

void BuildDescWin::Open(int devNum) {
  devNum_ = devNum;
  win->SetActive(true);
  bg->SetActive(true);
  icon->picture = iconImgList[devNum];
  devName->SetText(sm->GetLang(FacilityNameKey(devNum)));

  const int kind = CatWindow::CheckOpenCatNum(devNum);
  // When the kind is not ordinary the cat picture stays hidden, and std::max turns a negative kind
  // into 0, so that SetGift still gets a number within the picture list.
  SetGift(IsOrdinaryKind(kind), DevDataManager::GetBuildGem(devNum), TotalManager::kCatsPerFacility,
          std::max(kind, 0));
  MoneyTextUtil::SetMoneyNonAlloc(devSecMoney, ddm->GetDevMakeMoney(devNum), "devSecMoney",
                                  /*withSprite=*/true, sm->GetLang("Sec"));

  buildBtn->interactable = ddm->GetDevBuildClickable(devNum);
  buildBtnText->SetText(sm->GetLang("Build"));
  // Facilities up to devCnt are built already: with devCnt 4, facility 4 shows the bare sprite and
  // facility 5 its price.
  if (devNum > gsl->data.devCnt) {
    MoneyTextUtil::SetMoneyNonAlloc(devNeedMoney, ddm->GetDevBuildMoney(devNum), "devNeedMoney",
                                    /*withSprite=*/true);
  } else {
    devNeedMoney->SetText("<sprite=2>");
  }
}

void BuildDescWin::Close() {
  win->SetActive(false);
  bg->SetActive(false);
}

void BuildDescWin::SetGift(bool withCat, int jew, int catCnt, int catImgNum) {
  devBuildGift->SetText(
      Format("<sprite=0> {0} +{1}\n<sprite=3> {2}", sm->GetLang("Max"), catCnt, jew));
  devBuildGiftRect->offset = giftPos[withCat ? 0 : 1];
  catImg->SetActive(withCat);
  for (int kind = 0; kind < kCatKindCount; ++kind) catImgList[kind]->SetActive(kind == catImgNum);
}

void BuildDescWin::Build() {
  // A refused build changes nothing here: the window stays open and no gem effect plays.
  if (!devWin->ClickBuildBtn(devNum_)) return;
  sqm->Setting(devNum_ + 1);
  sqm->QuickButtonCheck(/*clicked=*/true);
  Close();
  ce->ClickEffectShow(ClickEffect::kGems, buildBtn->object().CanvasPosition());
}

}  // namespace tovalin
