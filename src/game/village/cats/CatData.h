#pragma once

#include <array>
#include <optional>
#include <vector>
#include "base/Fields.h"
#include "base/cloud/Bounds.h"

namespace tovalin {

// One coat: a part number for each body slot.
struct SkinData {
  using Parts = std::array<int, bounds::kCoatSlots>;

  bool IsSound() const;
  bool operator==(const SkinData&) const = default;

  int catID = 0;
  Parts skinNum{};
  std::vector<int> decoNum;  // Always empty.
  bool rare = false;

  FIELDS(catID, skinNum, decoNum, rare)
};

// The player's cats of one kind. The special cats, whose kinds are negative, have no such record.
struct CatData {
  bool IsSound() const;

  int catID = 0;  // The kind, and the record's place in the list.
  int catCnt = 0;
  int catInPocket = 0;
  std::optional<SkinData> catSkinSetted;  // The coat on offer for the next adoption.
  std::vector<SkinData> catSkinList;      // In order of adoption.

  FIELDS(catID, catCnt, catInPocket, catSkinSetted, catSkinList)
};

}  // namespace tovalin
