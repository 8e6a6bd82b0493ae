#pragma once

namespace tovalin {

// What a rewarded ad is watched for. Each slot has its own button and its own ad unit.
enum class AdSlot { Gems = 0, Letter = 1, Outing = 2, ToyBox = 3, Energy = 4, TimeAway = 5 };

inline constexpr int kAdSlotCount = 6;

}  // namespace tovalin
