#pragma once

namespace tovalin {

// The collection quests, by their place in the list.
enum class CollectRow : int {
  FacilitiesBuilt = 0,
  ThreeStarFacilities = 1,
  CatsInvited = 2,
  StickersOwned = 3,
  AdLettersCollected = 4,
  BoxesOpened = 5,
  GemSpendings = 6,
};
inline constexpr int kCollectRowCount = 7;

}  // namespace tovalin
