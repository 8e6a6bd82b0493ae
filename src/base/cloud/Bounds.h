#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// How far a player's progress can go. The game's data managers check their save files against
// these, and a whole cloud record is checked against them too ("base/cloud/RecordCheck.h"), by the
// game before it restores one and by the backend before it keeps one.

namespace tovalin {

namespace bounds {
inline constexpr std::uint32_t kMaxUnit = 702;  // The largest unit of coins, "ZZ".
inline constexpr int kFacilities = 15;
inline constexpr int kMaxCats = 48;  // Three for each facility, and the three special cats.
inline constexpr int kCoatSlots = 10;
inline constexpr int kMaxSkillLevel = 14;
inline constexpr int kMaxToyLevel = 10;
inline constexpr int kLargestCount = 1'000'000;  // Of a mission, or of a collection quest's level.
}  // namespace bounds

// The ordinary kinds of cat are 0 to 13; the special ones are negative.
inline constexpr int kCatKindCount = 14;
inline constexpr int kMaxCoatsPerKind = 5;

constexpr bool IsOrdinaryKind(int kind) { return kind >= 0 && kind < kCatKindCount; }

// -1 is an empty slot, and no slot of any kind has more than ten parts.
constexpr bool IsCoatPart(int part) { return part >= -1 && part <= 10; }

// A count of parts for each toy or decoration.
inline bool IsSoundToyParts(const std::vector<int>& parts) {
  return std::ranges::all_of(parts, [](int count) { return count >= 0; });
}

// A level for each toy or decoration, 0 while it is not made.
inline bool IsSoundToyLevels(const std::vector<int>& levels) {
  return std::ranges::all_of(levels,
                             [](int level) { return level >= 0 && level <= bounds::kMaxToyLevel; });
}

}  // namespace tovalin
