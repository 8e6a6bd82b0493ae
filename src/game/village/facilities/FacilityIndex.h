#pragma once

#include "base/cloud/Bounds.h"

namespace tovalin::facility {

// The facilities in the order in which they are built.
enum Index : int {
  kPool,
  kSauna,
  kGrooming,
  kCabinet,
  kFishBowl,
  kRestaurant,
  kMassage,
  kCatTower,
  kFishing,
  kBakery,
  kBoxCastle,
  kTeaHouse,
  kPond,
  kObservatory,
  kLaserParty,
  kCount,
};
static_assert(kCount == bounds::kFacilities);

}  // namespace tovalin::facility
