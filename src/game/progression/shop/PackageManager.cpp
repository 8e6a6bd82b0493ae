#include "game/progression/shop/PackageManager.h"

#include <algorithm>
#include "game/foundation/save/SaveFile.h"
#include "game/foundation/save/TestCheck.h"

namespace tovalin {
namespace {

constexpr Decimal kIncomeFactor = 1.25_dec;
constexpr int kExtraAwayMinutes = 300;

constexpr SaveFile<std::vector<int>> kFile{"/pd/collect.bytes"};

bool BringsCat(int num) { return num >= PackageId::Cat && num <= PackageId::AwayCat; }

}  // namespace

void PackageManager::Init() {
  packageNumList.clear();
  catList.clear();
}

void PackageManager::LoadData() {
  Init();
  if (!kFile.Read(packageNumList, Setting())) return;
  for (int num = 0; num < PackageId::kCount; ++num) {
    if (Owns(num) && BringsCat(num)) catList.push_back(-num);
  }
  if (Owns(PackageId::NoAds)) tc->adRemoved = true;
}

void PackageManager::SaveData() { kFile.Write(packageNumList, Setting()); }

void PackageManager::AddPackageFromServer(int num) {
  if (num < 0 || num >= PackageId::kCount || Owns(num)) return;
  packageNumList.push_back(num);
  if (BringsCat(num)) catList.push_back(-num);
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
