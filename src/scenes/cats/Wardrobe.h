#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Rig.h"

// Cats are drawn from a few white shapes, which are tinted and laid over each other. The functions
// here turn a description of one part of a cat into the skin of that part.
namespace tovalin::cats {

// A drawing of assets/art/cats, and its colour.
struct Mark {
  std::string_view art;
  Color color;
};
using Marks = std::vector<Mark>;

enum class Fur { Short, Long };
enum class Ears { Upright, Tufted, Folded };

struct HeadStyle {
  Color fur;
  Marks marks;
  std::optional<Color> leftEar;   // The fur's colour otherwise.
  std::optional<Color> rightEar;  // The left one's otherwise.
  bool darkAroundEyes = false;    // Shut eyes are then drawn pale.
};

struct LegStyle {
  Color fur;
  Marks marks;
};

// The shadow, and all that motions bring out: the open mouth, the swim ring, the little signs.
Skin Basics();

Skin Body(Color fur, const Marks& marks = {});
Skin FluffyBody(Color fur, Color ruff, const Marks& marks = {});
Skin Head(const HeadStyle& style, Fur fur = Fur::Short, Ears ears = Ears::Upright);
Skin Tail(std::string_view shape, Color fur, const Marks& marks = {});
Skin AllLegs(const LegStyle& style);

// The coloured part shows as a glint under the pupil, or for dark faces as a ring around it.
Skin EyesOf(Color iris, std::string_view shape = "eyes");
Skin RingedEyes(Color iris, std::string_view shape = "eyes");
Skin OddEyes(Color left, Color right);

Skin Mouth(std::string_view shape);
Skin Nose(Color color);
Skin Worn(int slot, const Marks& marks);
Skin Together(const std::vector<Skin>& parts);

// Files parts in a rig under the names that coats ask for.
class Wardrobe {
 public:
  explicit Wardrobe(Rig& rig) : rig_(rig) {}

  void Put(std::string name, const Skin& part);
  // Numbered from 1, between `stem` and `suffix`.
  void PutEach(const std::string& stem, const std::vector<Skin>& parts,
               const std::string& suffix = {});
  // Each style for each of the four legs.
  void PutLegs(const std::vector<LegStyle>& styles);

 private:
  Rig& rig_;
};

}  // namespace tovalin::cats
