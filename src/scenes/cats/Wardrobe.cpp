/*
 * Turns descriptions of fur, marks and eyes into skins by stacking tinted drawings in slots, from
 * back to front. The free functions each make the skin of one part; Layers does the painting for
 * them, and Together and Include merge the results. Wardrobe then files such parts in a rig under
 * names. A look painted here is seen only when a motion shows that look, so the numbers of both
 * sides have to agree.
 */
#include "scenes/cats/Wardrobe.h"

#include <array>

#include "base/Format.h"
#include "scenes/cats/CatAnatomy.h"

namespace tovalin::cats {
namespace {

constexpr Color kInk = Color::Hex(0x3b2a28);
constexpr Color kPaleInk = Color::Hex(0xf3e6d8);
constexpr Color kFarSide{0.9f, 0.87f, 0.86f};

struct Leg {
  const char* stem;
  int slot;
};
constexpr std::array kLegs{Leg{"Leg/Back_L/BackLeg_L", Slot::BackLeft},
                           Leg{"Leg/Back_R/BackLeg_R", Slot::BackRight},
                           Leg{"Leg/Front_L/FrontLeg_L", Slot::FrontLeft},
                           Leg{"Leg/Front_R/FrontLeg_R", Slot::FrontRight}};

// Paints into one look of one slot, from the back to the front.
class Layers {
 public:
  Layers(Skin& skin, int slot, int look = Look::Usual) : skin_(skin), slot_(slot), look_(look) {}

  Layers& Add(std::string_view art, Color tint = {}) {
    skin_.Add({slot_, look_, Art("cats/" + std::string(art)), tint});
    return *this;
  }
  // The shade is multiplied into each mark's own colour, so a far leg darkens its stripes along
  // with its fur.
  Layers& AddAll(const Marks& marks, Color shade = {}) {
    for (const Mark& mark : marks) Add(mark.art, mark.color * shade);
    return *this;
  }

 private:
  Skin& skin_;
  int slot_;
  int look_;
};

Skin Blank() { return Skin({}); }

// A folded ear goes into a slot in front of the head, any other into one behind it. The slot not
// used stays empty.
void PaintEar(Skin& skin, int slot, int foldSlot, Ears ears, Color fur) {
  if (ears == Ears::Folded) {
    Layers(skin, foldSlot).Add("ear-folded", fur).Add("ear-folded-line");
  } else {
    Layers(skin, slot).Add("ear", fur).Add(ears == Ears::Tufted ? "ear-tufted-line" : "ear-line");
  }
}

// Stripes and dots leave the toes as they are; every other mark covers them.
Color PawColor(const LegStyle& style) {
  // Only the last mark counts, as it lies on top. With a white sock over stripes the paw is white;
  // with stripes last it has the fur's colour, even if a sock lies under them.
  if (style.marks.empty()) return style.fur;
  const auto& [art, color] = style.marks.back();
  return art == "leg-stripes" || art == "leg-dots" ? style.fur : color;
}

// A leg also fills the slots and looks that postures swap it for.
Skin OneLeg(int slot, const LegStyle& style) {
  Skin skin = Blank();
  const auto paint = [&](int into, int look, Color shade = {}) {
    Layers(skin, into, look)
        .Add("leg", style.fur * shade)
        .AddAll(style.marks, shade)
        .Add("leg-line");
  };
  // Cats face left, so the right legs are the far ones and are drawn a little darker. The copies
  // for FrontRightNear and the raised paws are left unshaded, as they are drawn in front.
  const bool far = slot == Slot::BackRight || slot == Slot::FrontRight;
  paint(slot, Look::Usual, far ? kFarSide : Color{});
  if (slot == Slot::FrontRight) paint(Slot::FrontRightNear, Look::Other);
  if (slot == Slot::FrontLeft || slot == Slot::FrontRight) {
    const int raised = far ? Slot::FrontRightRaised : Slot::FrontLeftRaised;
    paint(raised, Forepaw::Raised);
    Layers(skin, raised, Forepaw::Resting).Add("paw", PawColor(style)).Add("paw-line");
  }
  // Sitting shows this look. The sock is always painted, and simply matches the fur when no mark
  // covers the toes.
  if (slot == Slot::BackLeft) {
    Layers(skin, slot, Look::Other)
        .Add("haunch", style.fur)
        .Add("haunch-sock", PawColor(style))
        .Add("haunch-line");
  }
  return skin;
}

}  // namespace

Skin Basics() {
  Skin skin = Blank();
  const auto add = [&](int slot, int look, std::string_view art) {
    Layers(skin, slot, look).Add(art);
  };
  // The shadow is the only usual look here. The rest appear when a motion asks for them, and the
  // usual mouth and open eyes come from other parts.
  add(Slot::Shadow, Look::Usual, "shadow");
  add(Slot::BehindBody, Behind::SwimRing, "ring-back");
  add(Slot::BehindBody, Behind::Dust, "dust");
  add(Slot::SwimRing, Look::Other, "ring");
  add(Slot::Hat, Look::Other, "towel");
  add(Slot::Grime, Look::Other, "mud");
  add(Slot::Mouth, Look::Other, "mouth-open");
  add(Slot::Eyes, Eyes::Wide, "eyes-wide");
  add(Slot::Emote, Emote::Hearts, "hearts");
  add(Slot::Emote, Emote::Sparkles, "sparkles");
  add(Slot::Emote, Emote::Note, "note");
  add(Slot::Emote, Emote::Snore, "snore");
  add(Slot::Emote, Emote::Alarm, "alarm");
  add(Slot::Emote, Emote::Scent, "scent");
  return skin;
}

Skin Body(Color fur, const Marks& marks) {
  Skin skin = Blank();
  Layers(skin, Slot::Body).Add("body", fur).AddAll(marks).Add("body-line");
  return skin;
}

Skin FluffyBody(Color fur, Color ruff, const Marks& marks) {
  Skin skin = Blank();
  Layers(skin, Slot::Body).Add("body-fluffy", fur).AddAll(marks).Add("body-fluffy-line");
  Layers(skin, Slot::Ruff).Add("ruff", ruff).Add("ruff-line");
  return skin;
}

Skin Head(const HeadStyle& style, Fur fur, Ears ears) {
  Skin skin = Blank();
  // Each ear falls back on the one before: with only `leftEar` set both ears take its colour,
  // while with only `rightEar` set the left one keeps the fur's.
  const Color leftEar = style.leftEar.value_or(style.fur);
  PaintEar(skin, Slot::LeftEar, Slot::LeftFold, ears, leftEar);
  PaintEar(skin, Slot::RightEar, Slot::RightFold, ears, style.rightEar.value_or(leftEar));
  const bool fluffy = fur == Fur::Long;
  // The outline has a slot of its own, so that face marks can lie between it and the fur.
  Layers(skin, Slot::Head).Add(fluffy ? "head-fluffy" : "head", style.fur).AddAll(style.marks);
  Layers(skin, Slot::HeadLine).Add(fluffy ? "head-fluffy-line" : "head-line");
  const Color ink = style.darkAroundEyes ? kPaleInk : kInk;
  Layers(skin, Slot::Eyes, Eyes::Closed).Add("eyes-closed", ink);
  Layers(skin, Slot::Eyes, Eyes::Happy).Add("eyes-happy", ink);
  Layers(skin, Slot::Eyes, Eyes::Squeezed).Add("eyes-squeezed", ink);
  return skin;
}

Skin Tail(std::string_view shape, Color fur, const Marks& marks) {
  Skin skin = Blank();
  // The line goes in first here, unlike in the other parts, so fur and marks are painted over it.
  Layers(skin, Slot::Tail).Add(std::string(shape) + "-line").Add(shape, fur).AddAll(marks);
  return skin;
}

Skin AllLegs(const LegStyle& style) {
  Skin skin = Blank();
  for (const Leg& leg : kLegs) skin.Include(OneLeg(leg.slot, style));
  return skin;
}

Skin EyesOf(Color iris, std::string_view shape) {
  return Worn(Slot::Eyes, {{shape}, {"irises", iris}});
}

Skin RingedEyes(Color iris, std::string_view shape) {
  // The rims lie under the eyes and show around them, while the irises on top are partly
  // see-through.
  return Worn(Slot::Eyes, {{"eye-rims", iris}, {shape}, {"irises", iris.WithAlpha(0.6f)}});
}

Skin OddEyes(Color left, Color right) {
  // Both irises are painted in the right colour first, then the single left one is laid over its
  // half.
  return Worn(Slot::Eyes, {{"eyes"}, {"irises", right}, {"iris", left}});
}

Skin Mouth(std::string_view shape) { return Worn(Slot::Mouth, {{shape}}); }

Skin Nose(Color color) { return Worn(Slot::Nose, {{"nose", color}}); }

Skin Worn(int slot, const Marks& marks) {
  Skin skin = Blank();
  Layers(skin, slot).AddAll(marks);
  return skin;
}

Skin Together(const std::vector<Skin>& parts) {
  Skin skin = Blank();
  for (const Skin& part : parts) skin.Include(part);
  return skin;
}

void Wardrobe::Put(std::string name, const Skin& part) {
  // The part's own name plays no role: a new skin is begun under `name` and takes in what the part
  // holds, so one part can be filed more than once.
  Skin named(std::move(name));
  named.Include(part);
  rig_.AddSkin(std::move(named));
}

void Wardrobe::PutEach(const std::string& stem, const std::vector<Skin>& parts,
                       const std::string& suffix) {
  // Numbers follow the order of the list, so inserting a part renames all that come after it. Two
  // parts with stem "A" and suffix "B" become A1B and A2B.
  int number = 0;
  for (const Skin& part : parts) Put(Format("{0}{1}{2}", stem, ++number, suffix), part);
}

void Wardrobe::PutLegs(const std::vector<LegStyle>& styles) {
  for (const Leg& leg : kLegs) {
    // Counting starts again for each leg, so one number means the same style on all four. Three
    // styles give twelve skins, the first being Leg/Back_L/BackLeg_L1.
    int number = 0;
    for (const LegStyle& style : styles)
      Put(leg.stem + std::to_string(++number), OneLeg(leg.slot, style));
  }
}

}  // namespace tovalin::cats
