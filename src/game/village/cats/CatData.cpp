#include "game/village/cats/CatData.h"

#include <algorithm>
#include "game/coats/CatKind.h"

namespace tovalin {
namespace {

// -1 is an empty slot, and no slot of any kind has more than ten parts.
bool IsPartNumber(int part) { return part >= -1 && part <= 10; }

}  // namespace

bool SkinData::IsSound() const {
  return IsOrdinaryKind(catID) && std::ranges::all_of(skinNum, IsPartNumber);
}

bool CatData::IsSound() const {
  return IsOrdinaryKind(catID) && (!catSkinSetted || catSkinSetted->IsSound()) &&
         std::ssize(catSkinList) <= kMaxCoatsPerKind &&
         std::ranges::all_of(catSkinList, &SkinData::IsSound);
}

}  // namespace tovalin
