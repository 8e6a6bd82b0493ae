#pragma once

#include <array>
#include <vector>

#include "base/cloud/GameData.h"

// The one check of a cloud record, shared by the game, which restores no record that fails it, and
// by the backend, which keeps none: so a record the game cannot restore never replaces one it can.
//
// Most of what it checks are the bounds of the game's rules ("base/cloud/Bounds.h",
// "base/cloud/GemLedger.h"). The rest comes from the balance tables, which only the game loads: it
// is passed in as `TableLimits`. The game takes them from its loaded tables; the backend has them
// from the same sheets, read when it is built.

namespace tovalin {

struct TableLimits {
  int missionCount = 0;
  // The highest level of each facility's tracks, in the order of `DevTrack`.
  std::vector<std::array<int, 3>> facilityMaxLevels;

  bool operator==(const TableLimits&) const = default;
};

// Whether the game could run with every value of the record.
bool IsRestorable(const GameData& record, const TableLimits& limits);

}  // namespace tovalin
