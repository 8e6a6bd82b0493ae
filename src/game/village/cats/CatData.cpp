/*
 * Judges whether cat records are usable, by kind, part numbers and number of coats; a record with
 * no coat on offer passes too.
 */
#include "game/village/cats/CatData.h"

#include <algorithm>
#include "game/coats/CatKind.h"

namespace tovalin {
bool SkinData::IsSound() const {
  return IsOrdinaryKind(catID) && std::ranges::all_of(skinNum, IsCoatPart);
}

bool CatData::IsSound() const {
  return IsOrdinaryKind(catID) && (!catSkinSetted || catSkinSetted->IsSound()) &&
         std::ssize(catSkinList) <= kMaxCoatsPerKind &&
         std::ranges::all_of(catSkinList, &SkinData::IsSound);
}

}  // namespace tovalin
