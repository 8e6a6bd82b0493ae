/*
 * Picks a toy for a cat and hands the cat over to it, and tells whether a point is clear of the
 * toys. Both `SetToyPlayable` overloads end in `SendToPlay`, or answer false and leave the cat as
 * it was.
 */
#include "game/village/squares/SquareCtrl.h"

#include <algorithm>

#include "base/Random.h"
#include "game/village/TotalManager.h"
#include "game/village/toys/Toy.h"

namespace tovalin {

bool SquareCtrl::SetToyPlayable(CatCtrl* cat) {
  // With six slots and a start at 4, only slots 4 and 5 are tried.
  const auto first = toyList.begin() + random().Range(0, static_cast<int>(toyList.size()));
  const auto found = std::find_if(first, toyList.end(),
                                  [](const Toy* toy) { return toy->IsActive() && toy->isNotUsed; });
  if (found == toyList.end()) return false;
  SendToPlay(cat, *found);
  return true;
}

bool SquareCtrl::SetToyPlayable(CatCtrl* cat, int toyNum, bool isTest) {
  if (!isTest || !toyList[toyNum]->isNotUsed) return false;
  SendToPlay(cat, toyList[toyNum]);
  return true;
}

bool SquareCtrl::ToyPosOutCheck(Vec2 pos) const {
  // A toy without a collider blocks nothing, while a hidden toy with one still counts.
  return std::ranges::none_of(toyList, [pos](const Toy* toy) {
    return toy->toyPosCollider && toy->toyPosCollider->Contains(pos);
  });
}

void SquareCtrl::SendToPlay(CatCtrl* cat, Toy* toy) {
  tm->LeaveLine(cat);
  toy->SetCatMoveToThis(cat);
}

}  // namespace tovalin
