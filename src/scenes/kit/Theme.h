#pragma once

#include "base/Color.h"

namespace tovalin {

namespace palette {
inline constexpr Color kInk = Color::Hex(0x5b4036);
inline constexpr Color kQuiet = Color::Hex(0x94765f);
inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kCream = Color::Hex(0xfff8ec);
inline constexpr Color kPaper = Color::Hex(0xfbead0);
inline constexpr Color kSand = Color::Hex(0xe3c9a3);
inline constexpr Color kGrass = Color::Hex(0xb5dc8c);
inline constexpr Color kLeaf = Color::Hex(0x79b86a);
inline constexpr Color kPath = Color::Hex(0xf3dfb4);
inline constexpr Color kWater = Color::Hex(0x8fd6e8);
inline constexpr Color kWood = Color::Hex(0xd9a066);
inline constexpr Color kCoral = Color::Hex(0xf58a7a);
inline constexpr Color kHoney = Color::Hex(0xffc94d);
inline constexpr Color kMint = Color::Hex(0x6fcf9f);
inline constexpr Color kSky = Color::Hex(0x7cbcf0);
inline constexpr Color kLilac = Color::Hex(0xb9a3e8);
inline constexpr Color kPink = Color::Hex(0xf9b8b8);
inline constexpr Color kDisabled = Color::Hex(0xd8cfc4);
inline constexpr Color kLocked = Color::Hex(0xece5dc);  // A card that is not open yet.
inline constexpr Color kDim = Color::Hex(0x3b2c28, 0.55f);
inline constexpr Color kClear = Color::Hex(0xffffff, 0);
}  // namespace palette

// What a button is for, which gives it its colour.
enum class Tone {
  Confirm,  // Mint.
  Build,    // Honey; also selects.
  Option,   // Sky; also ads.
  Close,    // Coral.
  Gem,      // Lilac.
  Plain,    // Cream.
};

enum class Text {
  Title,    // 54 px.
  Heading,  // 42 px.
  Body,     // 34 px.
  Quiet,    // 32 px, paler.
  Small,    // 28 px.
  Caption,  // 38 px, white and outlined: on colour, or on nothing.
  Reward,   // 44 px, honey and outlined.
};

// From back to front. Within a layer the window that opened last is on top.
enum class Layer { Hud, Windows, Popups, Tutorial, Alerts, Effects, Overlays };

}  // namespace tovalin
