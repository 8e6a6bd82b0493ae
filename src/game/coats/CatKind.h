#pragma once

#include <array>
#include <string_view>
#include "base/cloud/Bounds.h"

namespace tovalin {

// The kinds of cat, by their stored numbers. The special ones, below zero, come with packages and
// have a single coat.
namespace CatKind {
enum : int {
  Round = -3,
  Kitten,
  Ruddy,
  Ginger,
  Tabby,
  Spotted,
  Cow,
  Silver,
  Gold,
  LonghairBlack,
  LonghairGray,
  LonghairCream,
  Pointed,
  RosettedBrown,
  RosettedSilver,
  RosettedSnow,
  Ragdoll,
};
}  // namespace CatKind

inline constexpr int kSpecialCatCount = 3;

constexpr bool IsRosetted(int kind) {
  return kind >= CatKind::RosettedBrown && kind <= CatKind::RosettedSnow;
}
// Its rare coat is one colour all over rather than a normal coat with something added.
constexpr bool HasPlainRareCoat(int kind) {
  return kind == CatKind::Spotted || kind == CatKind::Cow;
}

// The place of a special cat in the lists of special cats.
constexpr int SpecialIndex(int kind) { return -kind - 1; }

constexpr std::string_view CatTemplatePath(int kind) {
  constexpr std::array<std::string_view, kSpecialCatCount + kCatKindCount> kPaths{
      "Prefabs/Cat/DDungNeayang",  "Prefabs/Cat/BabyCat",
      "Prefabs/Cat/Abyssinian",    "Prefabs/Cat/Cheese",
      "Prefabs/Cat/Tebi",          "Prefabs/Cat/Spot",
      "Prefabs/Cat/Cow",           "Prefabs/Cat/Silver",
      "Prefabs/Cat/Gold",          "Prefabs/Cat/Longhair_Black",
      "Prefabs/Cat/Longhair_Gray", "Prefabs/Cat/Longhair_Cream",
      "Prefabs/Cat/Siamese",       "Prefabs/Cat/Bengal",
      "Prefabs/Cat/Bengal",        "Prefabs/Cat/Bengal",
      "Prefabs/Cat/Ragdoll"};
  return kPaths[kind + kSpecialCatCount];
}

}  // namespace tovalin
