/*
 * Records which packages the player owns, grants them and answers what they change for good.
 * packageNumList is the saved record, while catList is derived from it and not written. BuyPackage
 * saves the ownership first and then hands out the gifts; LoadData and AddPackageFromServer only
 * rebuild ownership. The income and absence effects are worked out through Owns at each call.
 */
#include "game/progression/shop/PackageManager.h"

#include <algorithm>
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/SaveFile.h"
#include "game/foundation/save/TestCheck.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/letters/LetterClick.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/village/TotalManager.h"
#include "game/village/camera/CameraZoomMove.h"

namespace tovalin {
namespace {

constexpr Decimal kIncomeFactor = 1.25_dec;
constexpr int kExtraAwayMinutes = 300;
constexpr int kStarterSeconds = 1200;
constexpr float kLetterFocusSeconds = 1;

constexpr SaveFile<std::vector<int>> kFile{"/pd/collect.bytes"};

// Relies on the enum's order: Cat, IncomeCat and AwayCat are 1 to 3, so their cats are -1 to -3.
bool BringsCat(int num) { return num >= PackageId::Cat && num <= PackageId::AwayCat; }

}  // namespace

void PackageManager::Init() {
  packageNumList.clear();
  catList.clear();
}

void PackageManager::LoadData() {
  // Both lists are emptied first, so loading again does not add the cats twice.
  Init();
  if (!kFile.Read(packageNumList, *this)) return;
  for (int num = 0; num < PackageId::kCount; ++num) {
    if (Owns(num) && BringsCat(num)) catList.push_back(-num);
  }
  if (Owns(PackageId::NoAds)) tc->adRemoved = true;
}

void PackageManager::SaveData() { kFile.Write(packageNumList, *this); }

void PackageManager::AddPackageFromServer(int num) {
  if (num < 0 || num >= PackageId::kCount || Owns(num)) return;
  packageNumList.push_back(num);
  if (BringsCat(num)) catList.push_back(-num);
}

void PackageManager::BuyPackage(int num) {
  if (num < 0 || num >= PackageId::kCount || Owns(num)) return;
  // Recorded before the gifts, so Owns already answers true while they are handed out and a
  // repeated call stops above.
  packageNumList.push_back(num);
  SaveData();
  // The twelve-hour coupons, which ShopManager trades for 43200 seconds of income each.
  int& coupons = gsl->dataCash.cashCouponCnt2;
  switch (num) {
    case PackageId::Starter:
      // Pays 1200 seconds of income: at 50 a second, 60000 coins.
      money->MoneyUpFunc(Money::SetLimitVal(mcv->GetMoneySec(true).Times(Decimal(kStarterSeconds))),
                         true);
      break;
    case PackageId::Cat:
      coupons += 1;
      break;
    case PackageId::IncomeCat:
      coupons += 1;
      money->SetSecMoney();
      break;
    case PackageId::AwayCat:
      coupons += 2;
      break;
    case PackageId::Letter:
      coupons += 3;
      break;
    case PackageId::NoAds:
      tc->adRemoved = true;
      break;
  }
  // The coupons and coins are written at once, as the package was, so that a crash cannot keep
  // them from a package that it leaves owned.
  gsl->SaveGameData();
  if (num == PackageId::Letter) {
    lm->SetStartLetter2(true);
    if (cam && lm->letterList[LetterManager::kPackage]) {
      cam->FocusOn(lm->letterList[LetterManager::kPackage]->object().WorldPosition());
      cam->FocusCancle(kLetterFocusSeconds);
    }
  }
  sm->Close();
  // AddNewCat enters the cat in catList itself; adding it here too would list it twice.
  if (BringsCat(num)) AddNewCat(num);
}

void PackageManager::AddNewCat(int num) {
  catList.push_back(-num);
  tm->AddCat(-num);
}

void PackageManager::CheckClickable() {
  for (int num = 0; num < std::ssize(packageBtnList); ++num) {
    if (packageBtnList[num]) packageBtnList[num]->interactable = CheckClickable(num);
    // The label list may be shorter than the button list, so its size is checked separately.
    if (num < std::ssize(packageBtnTextList) && packageBtnTextList[num]) {
      packageBtnTextList[num]->SetText(gsl->stringManager->GetLang(Owns(num) ? "HaveNow" : "Buy"));
    }
  }
}

bool PackageManager::Owns(int num) const {
  return std::ranges::find(packageNumList, num) != packageNumList.end();
}

Decimal PackageManager::GetPackageEffectForDevMoney() const {
  return Owns(PackageId::IncomeCat) ? kIncomeFactor : 1;
}

int PackageManager::GetPackageEffectForReturnMoney() const {
  return Owns(PackageId::AwayCat) ? kExtraAwayMinutes : 0;
}

}  // namespace tovalin
