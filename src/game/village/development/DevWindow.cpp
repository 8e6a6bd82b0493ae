/*
 * Draws the facility list around one number, the next facility to build: rows below it are built
 * and lead to the control window, the row at it is on sale, and rows above it stay locked. Open
 * draws each row in full, while SetAlert redraws just the locks, build buttons and dots and so
 * suits frequent calls. ClickBuildBtn pays, adds the facility to the village and then refreshes
 * the income and the alerts.
 */
#include "game/village/development/DevWindow.h"

#include "base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/coats/windows/CatWindow.h"
#include "game/foundation/interface/ToggleGroupColor.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyTextUtil.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/toys/DecoWin.h"
#include "game/progression/toys/ToyWin.h"
#include "game/village/TotalManager.h"
#include "game/village/development/BuildDescWin.h"
#include "game/village/development/CtrlWindow.h"
#include "game/village/development/DevBtn.h"
#include "game/village/development/DevDataManager.h"
#include "game/village/development/FacilityName.h"
#include "game/village/development/Star.h"

namespace tovalin {
namespace {

// Later facilities light no dot while the list is closed.
constexpr int kLastAdvertised = facility::kFishing;

// The order matches `texts` in the header, entry by entry, and the two help buttons share a key.
// ChangeText takes one key for each label, so both lists must stay equally long.
constexpr std::array kTextKeys = {"CtrlDev",  "DecoTitle", "DecoDescTitle", "SeeDecoDesc",
                                  "DecoDesc", "Category0", "Category1",     "SeeDecoDesc"};

}  // namespace

void DevWindow::OnCreate() {
  infoX->onClick.Add([this] {
    sc->ClickSound(AudioClipType::Click_Close_Window);
    infoWin->SetActive(false);
  });
  x->onClick.Add([this] {
    sc->ClickSound(AudioClipType::Click_Close_Window);
    Close();
  });
  dev->onClick.Add([this] { Open(0); });
  // Close itself makes no sound, as the click handlers play it, so the window starts out hidden in
  // silence.
  Close();
}

void DevWindow::OnStart() {
  toyWin->SetAlert();
  for (int n = 0; n < facility::kCount; ++n) {
    const DevBtn& row = *devList[n];
    for (Button* button : {row.ctrlBtn, row.buildBtn, row.buildDescBtn, row.icon}) {
      button->onClick.Add([this, n] { ChooseRow(n); });
    }
  }
}

void DevWindow::ChooseRow(int devNum) {
  if (devNum < NextToBuild()) {
    ctrlWin->Open(devNum, /*sound=*/true);
    SetAlert();
  } else {
    buildDescWin->Open(devNum);
  }
  Close();
}

void DevWindow::Open(int num) {
  bg->SetActive(true);
  devWin->SetActive(true);
  sc->ClickSound(AudioClipType::Click_Open_Window);
  // Both tabs are set up before SetAlert runs, because ShowDots reads their alert flags.
  decoWin->Setting();
  toyWin->Setting();
  for (int n = 0; n < facility::kCount; ++n) ShowRow(n);
  SetAlert();
  toggle->ColorChange(num);
}

void DevWindow::ShowRow(int devNum) {
  DevBtn& row = *devList[devNum];
  // With `devCnt` at 2, facilities 0 to 2 are built and show stars, 3 is next and gets its price,
  // and 4 onward get neither.
  const bool built = devNum < NextToBuild();
  const bool next = devNum == NextToBuild();
  row.SetIsBuiltAlready(built);
  row.star->SetActive(built);
  row.star->SetStar(ddm->GetSkillCurLevel(devNum, DevTrack::Stars));
  row.buildDescBtn->interactable = next;
  row.rewardTextObject->SetActive(next);
  if (next) {
    MoneyTextUtil::SetMoneyNonAlloc(row.buildMoney, ddm->GetDevBuildMoney(devNum), "buildMoney",
                                    /*withSprite=*/true);
  }
}

void DevWindow::Close() {
  bg->SetActive(false);
  devWin->SetActive(false);
}

bool DevWindow::ClickBuildBtn(int devNum) {
  // The first test also turns down a repeated click, since a facility that has been built is no
  // longer the next.
  if (devNum != NextToBuild() || !ddm->GetDevBuildClickable(devNum)) return false;

  // The balance covers the price, so it refuses only one that is too small to make a difference.
  money->MoneyUpFunc(ddm->GetDevBuildMoney(devNum), /*add=*/false);
  catWin->SetAlert();
  devList[devNum]->SetIsBuiltAlready(true);
  tm->AddDev(devNum);
  // The income and the alerts follow AddDev, so that they are worked out with the new facility in
  // place.
  money->SetSecMoney();
  SetAlert();
  return true;
}

void DevWindow::SetAlert() {
  for (int n = 0; n < facility::kCount; ++n) {
    DevBtn& row = *devList[n];
    const bool locked = n > NextToBuild();
    row.close->SetActive(locked);
    row.open->SetActive(!locked);
    row.SetIsOpen(!locked);
    row.buildBtn->interactable = ddm->GetDevBuildClickable(n);
  }
  ShowDots(CanPayForAny());
}

void DevWindow::SetAlertPerSec() {
  if (devWin->IsActive()) {
    SetAlert();
  } else {
    // The limit is tested first, which also spares the scan of prices once the next facility lies
    // beyond it.
    ShowDots(NextToBuild() <= kLastAdvertised && CanPayForAny());
  }
}

void DevWindow::ShowDots(bool buildable) {
  devAlert->SetActive(buildable || toyWin->alert || decoWin->alert);
  directoryAlert->SetActive(buildable);
}

// `devCnt` is the index of the last facility built, and -1 before the first, so this runs from 0
// up to `kCount`, where nothing is left to build.
int DevWindow::NextToBuild() const { return gsl->data.devCnt + 1; }

bool DevWindow::CanPayForAny() const {
  // With everything built the loop has no turns, and the answer is false.
  for (int n = NextToBuild(); n < facility::kCount; ++n) {
    if (ddm->GetDevBuildClickable(n)) return true;
  }
  return false;
}

void DevWindow::ChangeText() {
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->SetText(sm->GetLang(kTextKeys[i]));
  for (int n = 0; n < facility::kCount; ++n) {
    const DevBtn& row = *devList[n];
    row.devName->SetText(sm->GetLang(FacilityNameKey(n)));
    row.lockBuildName->SetText(row.devName->text());
    row.seeRewardForBuild->SetText(sm->GetLang("SeeBuildReward"));
    row.btnNames[0]->SetText(sm->GetLang("Build"));
    row.btnNames[1]->SetText(sm->GetLang("Ctrl"));
    // The first facility has no predecessor to name.
    if (n > 0) {
      row.lockNeedBuildName->SetText(
          Format(sm->GetLang("NeedDev{0}"), sm->GetLang(FacilityNameKey(n - 1))));
    }
  }
  decoWin->Setting();
  toyWin->Setting();
}

void DevWindow::SetInfoWin(std::string_view itemName, std::string_view descText) {
  // This fills the popup without showing it; OpenInfo shows whatever was set last.
  infoItemNameText->SetText(itemName);
  infoText->SetText(descText);
}

void DevWindow::OpenInfo() {
  sc->ClickSound(AudioClipType::Click_Open_Window);
  infoWin->SetActive(true);
}

void DevWindow::OpenDescWin() {
  sc->ClickSound(AudioClipType::Click_Open_Window);
  toyDescWin->SetActive(true);
}

void DevWindow::CloseDescWin() {
  sc->ClickSound(AudioClipType::Click_Close_Window);
  toyDescWin->SetActive(false);
}

Routine DevWindow::EffectOff(float time) {
  co_await GameTime(time);
  makeToyDecoEffect->SetActive(false);
}

}  // namespace tovalin
