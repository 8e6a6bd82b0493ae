#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Skin.h"

namespace tovalin {

class Random;
struct Rig;

// A coat is ten part numbers and a rare flag. These are the places of the numbers.
namespace CoatPart {
enum : int {
  Body,
  Face,  // For the rosetted kinds, which of the three.
  Tail,
  Eye,
  Detail,  // The mouth; by kind also the nose, the face mark or the spot.
  Extra,   // The chin; by kind also the mouth spots, the glasses or the ribbon.
  BackLeft,
  BackRight,
  FrontLeft,
  FrontRight,
  Count,
};
}  // namespace CoatPart

using CoatNumbers = std::array<int, CoatPart::Count>;

// The one skin of a special cat.
inline constexpr std::string_view kSpecialCoat = "All";

// Draws a coat of an ordinary kind into `numbers`. A rare coat of one colour leaves the numbers
// that it has no use for as they were.
void RollCoat(int kind, bool rare, Random& random, CoatNumbers& numbers);

// The names of the part skins that make up a coat.
std::vector<std::string> CoatPartNames(int kind, bool rare, const CoatNumbers& numbers);

// Joins those parts into one skin. A part that the rig lacks is left out, so that a damaged record
// still gives a cat.
SkinRef ComposeCoat(const Rig& rig, int kind, bool rare, const CoatNumbers& numbers);

}  // namespace tovalin
