/*
 * Runs the invitation window: its rows, its prices, the red dots and the invitation itself. Open
 * refreshes the rows and sees that each kind has a coat on offer. Invite pays, adds the cat, draws
 * that kind's next offer and saves. CanInvite rules the buttons, the dots and the action alike, so
 * a change to it reaches all three.
 */
#include "game/coats/windows/CatWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "game/coats/AddCatEnergy.h"
#include "game/coats/windows/CatAddBtn.h"
#include "game/coats/windows/CatWindowPreview.h"
#include "game/coats/windows/RareCatWin.h"
#include "game/foundation/interface/ToggleGroupColor.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/skills/SkillWinManager.h"
#include "game/village/TotalManager.h"
#include "game/village/cats/CatDataManager.h"
#include "game/village/cats/SpawnCat.h"

namespace tovalin {
namespace {

// Every other facility opens the next kind.
constexpr int kFacilityWithoutKind = facility::kObservatory;

constexpr int kIncomePercentPerCat = 175;

// Follows the order of `Text`. Some keys appear twice because two labels share a text.
constexpr std::array<std::string_view, CatWindow::kTextCount> kTextKeys{
    "Invite",      "DiffCat",    "SeeRareCatInfo",    "CatInviteDesc",
    "RareCatInfo", "RareCatPer", "RareCat100PerDesc", "RareCatInfo",
    "CoatInfo",    "Get100Per",  "RareCat100PerDesc", "RandomCoat",
    "OneCoat"};

}  // namespace

// Each row's handlers capture their own copy of `kind`, so they go on naming that row after the
// loop has ended.
void CatWindow::OnStart() {
  x->onClick.Add([this] {
    sc->ClickSound(AudioClipType::Click_Close_Window);
    Close();
  });
  cat->onClick.Add([this] { Open(0, /*withSound=*/true); });
  for (int kind = 0; kind < kCatKindCount; ++kind) {
    catAddBtn[kind]->infoBtn->onClick.Add([this, kind] { rcw->OpenRareCatWin(kind); });
    catAddBtn[kind]->btn->onClick.Add([this, kind] { Invite(kind); });
  }
  // Unseen, so that the offers are ready for whoever brings the first cat.
  Open(0, /*withSound=*/false);
  // Opening has refreshed the rows and prepared the offers; this hides the window again.
  Close();
}

void CatWindow::Open(int num, bool withSound) {
  // Checked only on opening, so the mark does not follow the energy while the window stays open.
  catChangeAlert->SetActive(gsl->data.energy >= AddCatEnergy::kRefillCap);
  window->SetActive(true);
  // Must come before PrepareOffers, which needs a record for every kind. With no records its test
  // would pass at once, and the lookup by kind would then throw.
  SetAlert();
  SettingCatMax();
  PrepareOffers();
  RevealNewKind();
  bg->SetActive(true);
  if (withSound) sc->ClickSound(AudioClipType::Click_Open_Window);
  toggle->ColorChange(num);
  ace->TimeToEnergy();
}

// One kind without an offer is enough to redraw them all. When every record has one but the
// spawner holds no coats yet, the stored offers are composed again; otherwise nothing changes.
void CatWindow::PrepareOffers() {
  const auto hasOffer = [](const CatData& kind) { return kind.catSkinSetted.has_value(); };
  if (!std::ranges::all_of(cdm->catData, hasOffer)) {
    cwp->SetRandomCatPreview();
  } else if (spawnCat->randomSkin.empty()) {
    cwp->SetRandomCatPreviewWithData();
  }
}

// A kind opens at the foot of the list, out of sight; until its first cat comes, the window opens
// with its row in view.
void CatWindow::RevealNewKind() {
  const int newest = GetOpenCatEndNum();
  // A negative number means that no kind is open, and must be caught before it is used as an
  // index.
  if (newest < 0 || CoatCount(newest) > 0) return;
  if (const Box* row = catAddBtn[newest]->object().Get<Box>()) rowList->Reveal(*row);
}

void CatWindow::Close() {
  bg->SetActive(false);
  window->SetActive(false);
  swm->ShowInfo(-1);
}

void CatWindow::OpenRareCatInfo() {
  rareCatInfoWin->SetActive(true);
  sc->ClickSound(AudioClipType::Click_Open_Window);
}

void CatWindow::CloseRareCatInfo() {
  rareCatInfoWin->SetActive(false);
  sc->ClickSound(AudioClipType::Click_Close_Window);
}

// The kind is tested first, because the coat count and the row depend on a valid number.
bool CatWindow::CanInvite(int kind) const {
  return IsOrdinaryKind(kind) && CheckOpenCat(kind) && CoatCount(kind) < kMaxCoatsPerKind &&
         HasRoom() && moneyCalVal->GetCatClickable();
}

// The order matters. The cat joins before the counts and prices are worked out, and the next offer
// is drawn after that, since drawing it earlier would replace the offer held by the spawner.
// Saving comes last, to take in the new offer as well.
void CatWindow::Invite(int kind) {
  if (!CanInvite(kind)) return;
  // Only a price too small for the balance to register is refused now, and that counts as paid.
  money->MoneyUpFunc(moneyCalVal->needToMakeCatWithEffect, /*add=*/false);
  Close();
  tm->AddCat(kind);
  moneyCalVal->SetCatCnt(static_cast<int>(tm->catList.size()));
  moneyCalVal->ChangeValueByAddingCat();
  ChangeNeedMoneyText();
  // The chance of a rare coat depends on how many coats the kind has, so this draw must follow the
  // addition.
  cwp->SetRandomCatPreview(kind);
  // Written after ChangeNeedMoneyText, which would otherwise overwrite it with the plain count.
  catAddBtn[kind]->maxText->SetText(
      Format("<sprite=1> {0} / {1}", cdm->GetCatIDCnt(kind), kMaxCoatsPerKind));
  SettingCatMax();
  cdm->SaveData();
  gsl->SaveGameData();
}

bool CatWindow::MaxCheck() const { return std::ssize(tm->catList) < tm->max; }

// The record's count lags behind a cat that a package has just brought, until the next invite;
// the live cats say at once that the room is taken.
bool CatWindow::HasRoom() const { return tm->MaxCheck() && MaxCheck(); }

// A kind beyond the loaded records counts as having no coats. `kind` must not be negative.
int CatWindow::CoatCount(int kind) const {
  const std::vector<CatData>& kinds = cdm->catData;
  return kind < std::ssize(kinds) ? static_cast<int>(kinds[kind].catSkinList.size()) : 0;
}

// Kinds from the skipped facility's number onwards move up by one. If that number were 5, kind 4
// would need facility 4 and kind 5 would need facility 6.
int CatWindow::CheckOpenDevNum(int catNum) {
  if (!IsOrdinaryKind(catNum)) return -1;
  return catNum < kFacilityWithoutKind ? catNum : catNum + 1;
}

// The inverse of CheckOpenDevNum.
int CatWindow::CheckOpenCatNum(int devNum) {
  if (devNum < 0 || devNum >= facility::kCount || devNum == kFacilityWithoutKind) return -1;
  return devNum < kFacilityWithoutKind ? devNum : devNum - 1;
}

// `devCnt` is used as the number of the last facility built. Building the one without a kind
// leaves the result as it was: if it were 5, both 4 and 5 would give 4.
int CatWindow::GetOpenCatEndNum() const {
  const int lastBuilt = gsl->data.devCnt;
  return lastBuilt < kFacilityWithoutKind ? lastBuilt : lastBuilt - 1;
}

// Adds missing records first, so that the rows and the offers can count on one for each kind.
void CatWindow::SetAlert() {
  while (std::ssize(cdm->catData) < kCatKindCount) cdm->CatAdd();
  for (int kind = 0; kind < kCatKindCount; ++kind) {
    WriteRow(kind, moneyCalVal->needToMakeCatWithEffect);
    catAddBtn[kind]->btn->interactable = CanInvite(kind);
  }
  RefreshDots();
}

void CatWindow::SetAlertPerSec() { window->IsActive() ? SetAlert() : RefreshDots(); }

void CatWindow::RefreshDots() {
  makablePerSec = false;
  // Stops at the first kind that can be invited, as one is enough to light the dots.
  for (int kind = 0; kind < kCatKindCount && !makablePerSec; ++kind)
    makablePerSec = CanInvite(kind);
  directoryAlert->SetActive(makablePerSec);
  catAlert->SetActive(makablePerSec);
  // The skills may light the button's dot again.
  swm->Setting();
}

void CatWindow::ChangeNeedMoneyText() {
  for (int kind = 0; kind < kCatKindCount; ++kind) WriteRow(kind, moneyCalVal->needToMakeCat);
}

// A full kind shows its maximum instead of a price. Otherwise the caption tells whether there is
// room for another cat, not whether the player can pay. The texts are written for locked kinds
// too, and the last step decides which half of the row is seen.
void CatWindow::WriteRow(int kind, LimitVal price) {
  CatAddBtn& row = *catAddBtn[kind];
  row.MaxText(CoatCount(kind), kMaxCoatsPerKind);
  if (CoatCount(kind) >= kMaxCoatsPerKind) {
    row.ChangeInviteText(sm->GetLang("Max"));
    row.ChangeNeedTextMax();
  } else {
    row.ChangeInviteText(sm->GetLang(HasRoom() ? "Invite" : "NeedDev"));
    row.ChangeNeedText(price);
  }
  CheckOpenCat(kind) ? row.ShowOpen() : row.SetCloseTest(sm->GetLang("Locked"));
}

void CatWindow::SettingCatMax() {
  std::string text =
      Format("<sprite=1> {0}  {1} / {2}", sm->GetLang("Max"), gsl->data.catCnt, tm->max);
  // Line breaks in the translated word are removed, which keeps the counter on one line.
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  maxTextTop->SetText(text);
}

// Puts the bare count in the label; the next WriteRow restores the form with the maximum.
void CatWindow::ChangeCatCnt(int cnt, int catNum) {
  catAddBtn.at(catNum)->maxText->SetText(ToText(cnt));
}

// The facility's number becomes part of a text key: for facility 3 the name is looked up under
// `DevName3` and then set into the sentence.
std::string CatWindow::LockText(int kind) const {
  return Format(sm->GetLang("NeedDev{0}"), sm->GetLang("DevName" + ToText(CheckOpenDevNum(kind))));
}

void CatWindow::ChangeText() {
  for (int i = 0; i < kTextCount; ++i) textSetting[i]->SetText(sm->GetLang(kTextKeys[i]));
  // The loop above has put the unfilled sentence into this label, so it is written again with the
  // percentage in place.
  textSetting[kInviteHint]->SetText(
      Format(sm->GetLang(kTextKeys[kInviteHint]), kIncomePercentPerCat));
  for (Label* label : ace->watchAdCntText) label->SetText(sm->GetLang("LeftAdCnt"));
  ace->watchAdText->SetText(sm->GetLang("WatchAD"));
  for (int kind = 0; kind < kCatKindCount; ++kind) {
    CatAddBtn& row = *catAddBtn[kind];
    row.catName->SetText(sm->GetLang("Cat" + ToText(kind)));
    row.seeRareCatInfo->SetText(sm->GetLang("RareCatInfo"));
    row.closeNeedText->SetText(LockText(kind));
  }
}

}  // namespace tovalin
