// What each kind of cat looks like. The parts of a list are numbered from 1, and their order
// matters: the rolls rely on it to keep a face, a tail and legs in the colours of their body.

#include "scenes/cats/Breeds.h"

#include "game/coats/CatKind.h"
#include "game/coats/Coat.h"
#include "scenes/cats/CatAnatomy.h"
#include "scenes/cats/Wardrobe.h"

namespace tovalin::cats {
namespace {

// A fur and the colour of its markings.
struct Tones {
  // Lets a pair be written as two plain hex numbers in braces, as the tables in `DressPointed` do.
  // Fur always comes first, and the `auto [fur, dark]` bindings below depend on the order of the
  // two fields.
  constexpr Tones(std::uint32_t fur, std::uint32_t dark)
      : fur(Color::Hex(fur)), dark(Color::Hex(dark)) {}
  Color fur;
  Color dark;
};

constexpr Tones kGinger{0xf7b267, 0xe08a3c};
constexpr Tones kTabby{0xbba186, 0x80664f};
constexpr Tones kSilver{0xd9dde6, 0x9198ab};
constexpr Tones kGold{0xf9dd8c, 0xe0ad4c};
constexpr Tones kBlack{0x655e70, 0x4c4657};
constexpr Tones kGray{0xaab0c2, 0x838aa1};
constexpr Tones kCream{0xfbe0b8, 0xeeba86};
constexpr Tones kBrownRosettes{0xe3a95c, 0x70472f};
constexpr Tones kSilverRosettes{0xc6c9cf, 0x55525e};
constexpr Tones kSnowRosettes{0xfaf0de, 0xb08d6c};
constexpr Tones kRuddy{0xd58c58, 0xa25c3b};
constexpr Tones kBlue{0x93a9cc, 0x7b90b6};

constexpr Color kWhite = Color::Hex(0xfffaf1);
constexpr Color kSoot = Color::Hex(0x5f5866);
constexpr Color kPinkNose = Color::Hex(0xf08078);
constexpr Color kDarkNose = Color::Hex(0x4a3533);

constexpr Color kHazel = Color::Hex(0x9a6a48);
constexpr Color kAmber = Color::Hex(0xffc94d);
constexpr Color kGreen = Color::Hex(0x8fdc8a);
constexpr Color kSky = Color::Hex(0x7cc6fa);
constexpr Color kCopper = Color::Hex(0xf59a55);
constexpr Color kViolet = Color::Hex(0xb9a3e8);
constexpr Color kAqua = Color::Hex(0x7fe0d6);

Skin Snout(Color nose = kPinkNose) { return Together({Mouth("mouth"), Nose(nose)}); }
Skin Neckwear(std::string_view art) { return Worn(Slot::Neckwear, {{art}}); }
// Chins, freckles and the ragdoll's spots all pass through here and share one slot. A mark meant
// to be worn along with one of them needs another slot, as the second spot in `DressLonghair` has.
Skin FaceMark(const Marks& marks) { return Worn(Slot::FaceMark, marks); }

// The place in the list becomes the number in the name: the amber eyes with lashes are "Eye/Eye2"
// and the odd pair is "Eye/Eye6". Add new eyes at the end, or the numbers after them shift.
std::vector<Skin> WarmEyes() {
  return {EyesOf(kHazel),
          EyesOf(kAmber, "eyes-lashes"),
          EyesOf(kGreen),
          EyesOf(kSky, "eyes-starry"),
          EyesOf(kCopper, "eyes-dewy"),
          OddEyes(kSky, kAmber)};
}

// Has six entries like `WarmEyes`, so `DressLonghair` can take either list and still offer the
// same eye numbers.
std::vector<Skin> BrightEyes() {
  return {RingedEyes(kAmber),
          RingedEyes(kGreen),
          RingedEyes(kCopper, "eyes-lashes"),
          RingedEyes(kSky),
          RingedEyes(kAmber, "eyes-starry"),
          RingedEyes(kAqua, "eyes-lashes")};
}

// One entry shorter than the other two lists, so the kinds that use it have no sixth eye.
std::vector<Skin> BlueEyes() {
  return {RingedEyes(kSky), RingedEyes(kAqua, "eyes-lashes"), RingedEyes(kViolet),
          RingedEyes(kSky, "eyes-starry"), EyesOf(kSky, "eyes-dewy")};
}

void PutShorthairBasics(Wardrobe& w, const std::vector<Skin>& eyes) {
  // Leaves out the mouth and the eyes, because those are put as numbered choices of their own; a
  // cat wearing only "Basic" would lack both.
  w.Put("Basic", Together({Basics(), Nose(kPinkNose)}));
  w.PutEach("Eye/Eye", eyes);
  w.PutEach("Mouth/Mouth",
            {Mouth("mouth"), Mouth("mouth-smile"), Mouth("mouth-pout"), Mouth("mouth-tongue"),
             Mouth("mouth-fang"), Mouth("mouth-round"), Mouth("mouth-grin")});
}

void PutChins(Wardrobe& w, Color second) {
  // Chin 1 is white and chin 2 takes the caller's colour, in each kind that has chins.
  w.PutEach("Chin/Chin", {FaceMark({{"face-chin", kWhite}}), FaceMark({{"face-chin", second}})});
}

// Gives one head for each style, in the same order, so a style's place decides its number. `worn`
// is added to all of them; its default is an empty combination that adds nothing. No styles give
// no heads.
std::vector<Skin> Heads(const std::vector<HeadStyle>& styles, Fur fur = Fur::Short,
                        Ears ears = Ears::Upright, const Skin& worn = Together({})) {
  std::vector<Skin> heads;
  heads.reserve(styles.size());
  for (const HeadStyle& style : styles) heads.push_back(Together({Head(style, fur, ears), worn}));
  return heads;
}

// A short-haired cat of one colour.
Skin Plain(Tones tones, const Skin& eyes, bool dark = false) {
  // Complete in a single skin, with eyes, neckwear, tail and legs, so it needs none of the
  // numbered parts. The empty braces in the head hold the place of a second colour, so that `dark`
  // lands in the field after it.
  return Together({Basics(), Snout(), eyes, Neckwear("bell"), Tail("tail", tones.fur),
                   Body(tones.fur, {{"body-shade", tones.dark}}), AllLegs({tones.fur}),
                   Head({tones.fur, {{"face-shade", tones.dark}}, tones.dark, {}, dark})});
}

// Bodies 1 and 2 are coloured all over, 3 and 4 are white with colour on top.
void DressStriped(Wardrobe& w, Tones tones, std::string_view back, std::string_view brow) {
  // Ginger and tabby share all that follows and differ only in their tones and in the two arts
  // passed in: `back` is used on body 1 alone, `brow` on the faces that wear `stripes`.
  const auto [fur, dark] = tones;
  const Mark stripes{brow, dark};
  PutShorthairBasics(w, WarmEyes());
  PutChins(w, fur);
  w.PutEach("Body/Body",
            {Body(fur, {{back, dark}}), Body(fur, {{"body-swirl", dark}, {"body-bib", kWhite}}),
             Body(kWhite, {{"body-saddle", fur}, {"body-stripes", dark}}),
             Body(kWhite, {{"body-patches", fur}})});
  // Faces 1 to 5 have coloured fur, and 6 and 7 are white with colour on top, which is the same
  // split as in the bodies. A new coloured face has to go before the white ones, and whatever
  // relies on the numbers has to follow.
  w.PutEach("Face/Face",
            Heads({{fur, {stripes}},
                   {fur, {stripes, {"face-muzzle", kWhite}}},
                   {fur, {stripes, {"face-blaze", kWhite}}},
                   {fur, {{"face-shade", dark}, {"face-pads", kWhite}}, dark},
                   {fur, {stripes, {"face-spectacles", kWhite}, {"face-pads", kWhite}}},
                   {kWhite, {{"face-parting", fur}}, fur},
                   {kWhite, {{"face-fringe", fur}}, fur}}));
  w.PutEach("Tail/Tail",
            {Tail("tail", fur, {{"tail-rings", dark}}), Tail("tail", fur, {{"tail-tip", kWhite}})});
  // Legs 1 to 3 are coloured and 4 to 6 are white. Body 3, being white, thus goes with faces 6 and
  // 7 and legs 4 to 6, while body 1 goes with faces 1 to 5 and legs 1 to 3.
  w.PutLegs({{fur, {{"leg-stripes", dark}}},
             {fur, {{"leg-sock", kWhite}}},
             {fur, {{"leg-boot", kWhite}}},
             {kWhite},
             {kWhite, {{"leg-sock", fur}}},
             {kWhite, {{"leg-stripes", fur}}}});
}

// All the numbered bodies, faces and legs here have white fur with patches on top, so unlike the
// striped cats they don't fall into a coloured and a white group.
void DressSpotted(Wardrobe& w) {
  const Color orange = Color::Hex(0xf5a352);
  const Color brown = Color::Hex(0x7d6660);
  PutShorthairBasics(w, WarmEyes());
  PutChins(w, orange);
  w.PutEach("Body/Body", {Body(kWhite, {{"body-patch", orange}, {"body-rump", brown}}),
                          Body(kWhite, {{"body-saddle", orange}, {"body-patches", brown}}),
                          Body(kWhite, {{"body-dots", brown}, {"body-rump", orange}}),
                          Body(kWhite, {{"body-heart", orange}})});
  w.PutEach("Face/Face",
            Heads({{kWhite, {{"face-left", orange}, {"face-temple", brown}}, orange, brown},
                   {kWhite, {{"face-right", orange}}, brown, orange},
                   {kWhite, {{"face-fringe", orange}, {"face-temple", brown}}, orange, brown},
                   {kWhite, {{"face-forelock", brown}, {"face-temple", orange}}, kWhite, orange},
                   {kWhite, {{"face-parting", orange}, {"face-forelock", brown}}, brown},
                   {kWhite, {{"face-brows", brown}}, orange, brown}}));
  w.PutEach("Tail/Tail", {Tail("tail", brown, {{"tail-tip", orange}}), Tail("bobtail", orange)});
  w.PutLegs({{kWhite},
             {kWhite, {{"leg-sock", orange}}},
             {kWhite, {{"leg-sock", brown}}},
             {kWhite, {{"leg-dots", brown}}},
             {kWhite, {{"leg-dots", orange}}}});
  // A whole cat under one name, with its own eyes and a bell, beside the parts that are put
  // together by number.
  w.Put("Blue", Plain(kBlue, RingedEyes(kGreen, "eyes-starry")));
}

// Body 4 is the black one in a white shirt.
void DressCow(Wardrobe& w) {
  PutShorthairBasics(w, BrightEyes());
  PutChins(w, kSoot);
  w.PutEach("Body/Body",
            {Body(kWhite, {{"body-patches", kSoot}}), Body(kWhite, {{"body-saddle", kSoot}}),
             Body(kWhite, {{"body-heart", kSoot}}), Body(kSoot, {{"body-bib", kWhite}})});
  // Faces 1 and 2 are black and 3 to 5 white, the other way round from the bodies, where the black
  // one comes last. The final `true` marks the dark heads, and the empty braces before it keep it
  // in the fifth place.
  w.PutEach("Face/Face",
            Heads({{kSoot, {{"face-blaze", kWhite}}, {}, {}, true},
                   {kSoot, {{"face-muzzle", kWhite}, {"face-brows", kWhite}}, {}, {}, true},
                   {kWhite, {{"face-fringe", kSoot}}, kSoot},
                   {kWhite, {{"face-right", kSoot}}, kSoot},
                   {kWhite, {{"face-forelock", kSoot}}, kWhite, kSoot}}));
  w.PutEach("Tail/Tail", {Tail("tail", kSoot), Tail("tail", kSoot, {{"tail-tip", kWhite}})});
  // Legs 1 to 3 are white and go with bodies 1 to 3; legs 4 to 6 are black and go with body 4.
  w.PutLegs({{kWhite},
             {kWhite, {{"leg-sock", kSoot}}},
             {kWhite, {{"leg-dots", kSoot}}},
             {kSoot},
             {kSoot, {{"leg-sock", kWhite}}},
             {kSoot, {{"leg-boot", kWhite}}}});
  w.Put("Black", Plain(kBlack, RingedEyes(kAmber, "eyes-starry"), true));
  // Uses a pure 0xffffff, a little brighter and cooler than `kWhite`, which is the 0xfffaf1 of the
  // patched cats.
  w.Put("White", Plain({0xffffff, 0xf1ecf5}, OddEyes(kSky, kAmber)));
}

// Bodies 1 and 2 are boldly marked, 3 to 6 softly, and 7 to 10 are pale.
void DressShaded(Wardrobe& w, Tones tones) {
  const auto [fur, dark] = tones;
  // Just over halfway from the fur to white. For gold, whose blue channel is 140 against 241 in
  // white, that gives 140 + 0.55 * 101, or about 196.
  const Color pale = Lerp(fur, kWhite, 0.55f);
  const Mark bib{"body-bib", kWhite};
  PutShorthairBasics(w, WarmEyes());
  w.PutEach("Body/Body",
            {Body(fur, {{"body-swirl", dark}}), Body(fur, {{"body-mackerel", dark}}),
             Body(fur, {{"body-shade", dark}}), Body(fur, {{"body-shade", dark}, bib}),
             Body(fur, {{"body-dots", dark}}), Body(fur, {{"body-stripes", dark}, bib}),
             Body(pale, {{"body-shade", fur}}), Body(pale, {{"body-saddle", fur}}),
             Body(pale, {{"body-shade", dark}}),
             Body(pale, {{"body-rump", fur}, {"body-stripes", dark}})});
  // Kept in a list because it is used twice: "Face/Face3" and "Face/Face_Fold3" are the same face,
  // once with upright ears and once with folded ears and a crown. An edit here changes both sets
  // and keeps their numbers in step. Faces 3 and 5 have the pale fur.
  const std::vector<HeadStyle> faces{
      {fur, {{"face-tabby", dark}, {"face-pads", kWhite}}},
      {fur, {{"face-shade", dark}, {"face-muzzle", kWhite}}, dark},
      {pale, {{"face-shade", dark}, {"face-spectacles", kWhite}}, dark},
      {fur, {{"face-blaze", kWhite}, {"face-brows", kWhite}}},
      {pale, {{"face-fringe", fur}, {"face-stripes", dark}}, fur}};
  w.PutEach("Face/Face", Heads(faces));
  w.PutEach("Face/Face_Fold", Heads(faces, Fur::Short, Ears::Folded, Worn(Slot::Hat, {{"crown"}})));
  // `Put` takes a name as it stands, so the 1 is written out here; `PutEach` adds the numbers by
  // itself.
  w.Put("Tail/Tail1", Tail("tail", fur, {{"tail-tip", dark}}));
  // These run from boldly marked to pale, as the bodies do, and the last one shares its fur with
  // bodies 7 to 10.
  w.PutLegs({{fur, {{"leg-stripes", dark}}}, {fur, {{"leg-sock", kWhite}}}, {pale}});
}

// Body 1 and faces 4 and 5 are mostly white.
void DressLonghair(Wardrobe& w, Tones tones, bool isDark) {
  const auto [fur, dark] = tones;
  // Only three tenths of the way to white, so the marks in this colour still stand out from pure
  // white ones.
  const Color light = Lerp(fur, kWhite, 0.3f);
  w.Put("Basic", Together({Basics(), Nose(kPinkNose)}));
  w.Put("Mouth/Mouth1", Mouth("mouth"));
  // Besides the eyes, `isDark` only sets the last field of the heads below. It is passed for the
  // mostly white face too, so that flag follows the kind of cat and not the colour of a single
  // face.
  w.PutEach("Eye/Eye", isDark ? BrightEyes() : WarmEyes());
  w.PutEach("Body/Body", {FluffyBody(kWhite, kWhite, {{"body-saddle", fur}}), FluffyBody(fur, fur),
                          FluffyBody(fur, kWhite, {{"body-bib", kWhite}}),
                          FluffyBody(fur, light, {{"body-mackerel", dark}}),
                          FluffyBody(fur, kWhite, {{"body-shade", dark}})});
  // The fourth has a white muzzle and the fifth has white fur, and the choice of spots depends on
  // those places. If a face moves, the rule that picks the spots has to move with it.
  const std::vector<HeadStyle> faces{
      {fur, {}, {}, {}, isDark},
      {fur, {{"face-stripes", dark}, {"face-pads", light}}, {}, {}, isDark},
      {fur, {{"face-shade", dark}, {"face-brows", light}}, dark, {}, isDark},
      {fur, {{"face-muzzle", kWhite}}, {}, {}, isDark},
      {kWhite, {{"face-wings", fur}}, fur, {}, isDark},
      {fur, {{"face-mask", dark}}, dark, {}, isDark}};
  // The name already ends in a hyphen, so the faces become "Face/Face0-1" to "Face/Face0-6". The
  // digit before the hyphen tells bare heads from the ones with a garland, and the digit after it
  // names the same face in both sets.
  w.PutEach("Face/Face0-", Heads(faces, Fur::Long, Ears::Tufted));
  w.PutEach("Face/Face1-", Heads(faces, Fur::Long, Ears::Tufted, Worn(Slot::Hat, {{"garland"}})));
  // The first of each pair goes on the faces with a white muzzle, the second on the others.
  w.PutEach("Spot/MouthSpot0-",
            {FaceMark({{"face-spot-left", dark}}), FaceMark({{"face-spot-left", kWhite}})});
  // The right-hand twins of the spots above, in the same order of colours. They have a slot of
  // their own, so a left and a right spot can be worn together.
  w.PutEach("Spot/MouthSpot1-", {Worn(Slot::SecondFaceMark, {{"face-spot-right", dark}}),
                                 Worn(Slot::SecondFaceMark, {{"face-spot-right", kWhite}})});
  w.PutEach("Tail/Tail", {Tail("plume", fur, {{"plume-tip", kWhite}}),
                          Tail("plume", fur, {{"plume-tip", dark}})});
  w.PutLegs({{fur}, {fur, {{"leg-sock", kWhite}}}, {kWhite}, {kWhite, {{"leg-sock", fur}}}});
}

// Seal, chocolate, blue and fawn points; the rare ones are lilac or flame, and wear the moon.
void DressPointed(Wardrobe& w) {
  const Color ivory = Color::Hex(0xf9eedb);
  const Color fawn = Color::Hex(0xecd5b3);
  // The first number of each pair repeats `fawn` or `ivory`, so that a face and its legs match one
  // of the two bodies: the first point has fawn fur and goes with body 2, the other three have
  // ivory fur and go with body 1. Change the fur here and in the bodies together.
  const Tones points[]{
      {0xecd5b3, 0x77584a}, {0xf9eedb, 0x9c7358}, {0xf9eedb, 0x8b90a6}, {0xf9eedb, 0xc4a08a}};
  const Tones rarePoints[]{{0xf9eedb, 0xb49fd8}, {0xecd5b3, 0xf0955a}};
  w.Put("Basic", Together({Basics(), Mouth("mouth")}));
  w.PutEach("Eye/Eye", BlueEyes());
  // Put apart from "Basic", which here holds a mouth and no nose, so one of the two noses has to
  // be worn with it.
  w.PutEach("Nose/Nose", {Nose(kPinkNose), Nose(kDarkNose)});
  w.PutEach("Body/Body", {Body(ivory, {{"body-shade", fawn}}),
                          Body(fawn, {{"body-shade", Color::Hex(0xd2b08a)}})});
  std::vector<Skin> faces, tails, rareTails;
  std::vector<LegStyle> legs;
  // Each pass adds one entry to all three lists, so face, tail and legs with the same number share
  // their point colour. Face 3, tail 3 and legs 3 are the blue ones, for instance.
  for (const auto& [fur, point] : points) {
    faces.push_back(Head({fur, {{"face-mask", point}}, point}));
    tails.push_back(Tail("tail", point));
    legs.push_back({fur, {{"leg-shade", point}}});
  }
  // The legs continue the numbers of the common ones: the first rare colour gets legs 5 and 6, the
  // second 7 and 8, with white socks on the even ones. A fifth common point would shift them all.
  for (const auto& [fur, point] : rarePoints) {
    // Has to come before the faces are put, since their suffix is the length of this list. The
    // first pass gives "Face/Face1-1" and "Face/Face2-1", the second "Face/Face1-2" and
    // "Face/Face2-2"; in the other order the suffixes would start from 0.
    rareTails.push_back(Tail("tail", point, {{"tail-rings", kWhite}}));
    legs.push_back({fur, {{"leg-shade", point}}});
    legs.push_back({fur, {{"leg-shade", point}, {"leg-sock", kWhite}}});
    w.PutEach("Face/Face",
              Heads({{fur, {{"face-mask", point}, {"face-moon"}}, point},
                     {fur, {{"face-shade", point}, {"face-smudge", point}, {"face-moon"}}, point}}),
              "-" + std::to_string(rareTails.size()));
  }
  w.PutEach("Face/Face", faces);
  w.PutEach("Tail/Tail", tails);
  // Becomes "Tail/Tail1-1" and "Tail/Tail1-2", where the last digit is the rare colour, as it is
  // in the suffix of the rare faces.
  w.PutEach("Tail/Tail1-", rareTails);
  w.PutLegs(legs);
}

// One rig for the three kinds: the number after a hyphen picks the colours.
void DressRosetted(Wardrobe& w) {
  w.Put("Basic", Together({Basics(), Snout()}));
  // Shared by the three kinds, so it has no hyphen. It takes number 4 because the eyes that differ
  // by colour fill 1 to 3.
  w.Put("Eye/Eye4", EyesOf(kHazel, "eyes-starry"));
  std::vector<Skin> faces, tails, glasses;
  std::vector<LegStyle> legs;
  // The first pair spells out its type and the other two take theirs from it, so one written-out
  // pair has to remain. The order brown, silver, snow sets the variant numbers 1 to 3.
  for (const auto& [tones, iris] :
       {std::pair{kBrownRosettes, kGreen}, {kSilverRosettes, kAmber}, {kSnowRosettes, kSky}}) {
    const auto [fur, dark] = tones;
    faces.push_back(Head({fur, {{"face-pads", kWhite}}, Lerp(fur, dark, 0.5f)}));
    tails.push_back(Tail("tail", fur, {{"tail-rings", dark}}));
    legs.push_back({fur, {{"leg-dots", dark}}});
    // Counts the face pushed just above, so the suffixes run from "-1" to "-3". The silver pass,
    // being the second, puts "Body/Body1-2", "Body/Body2-2" and "Body/Body3-2".
    const std::string variant = "-" + std::to_string(faces.size());
    w.PutEach("Body/Body",
              {Body(fur, {{"body-rosettes", dark}}), Body(fur, {{"body-dots", dark}}),
               Body(fur, {{"body-bib", kWhite}, {"body-rosettes", dark}})},
              variant);
    w.PutEach("Eye/Eye", {EyesOf(iris), RingedEyes(iris, "eyes-lashes"), EyesOf(iris, "eyes-dewy")},
              variant);
    w.PutEach("FaceMark/FaceMark",
              {FaceMark({{"face-freckles", dark}}), FaceMark({{"face-tears", dark}}),
               FaceMark({{"face-heart", dark}, {"face-dapples", dark}})},
              variant);
  }
  // Outside the loop above because glasses don't depend on the colours, so one set of five serves
  // all the variants.
  for (const char* art :
       {"glasses-round", "glasses-square", "glasses-sun", "glasses-heart", "glasses-star"})
    glasses.push_back(Worn(Slot::Glasses, {{art}}));
  // Here the plain number is the variant itself: face 2, tail 2 and legs 2 are silver and go with
  // the bodies and eyes that end in "-2".
  w.PutEach("Face/Face", faces);
  w.PutEach("Tail/Tail", tails);
  w.PutEach("Glasses/Glasses", glasses);
  w.PutLegs(legs);
}

void DressRagdoll(Wardrobe& w) {
  const Color mocha = Color::Hex(0xb4978a);
  const Color cocoa = Color::Hex(0x8c6f66);
  const Color haze = Color::Hex(0xe8dad2);
  // The tail is part of "Basic", as there is just one for this kind and no numbered tails to
  // choose from.
  w.Put("Basic", Together({Basics(), Snout(), Tail("plume", mocha, {{"plume-tip", cocoa}})}));
  // The only body, and its number is 2, so whatever picks a body for this kind has to ask for that
  // number and not for 1.
  w.Put("Body/Body2", FluffyBody(kWhite, kWhite, {{"body-shade", haze}}));
  w.PutEach("Eye/Eye", BlueEyes());
  w.PutEach("Face/Face", Heads({{kWhite, {{"face-wings", mocha}}, cocoa},
                                {kWhite, {{"face-mask", mocha}, {"face-pads", kWhite}}, cocoa},
                                {kWhite, {{"face-shade", mocha}}, mocha}},
                               Fur::Long));
  w.PutEach("Spot/Spot",
            {FaceMark({{"face-smudge", Lerp(mocha, haze, 0.3f)}}),
             FaceMark({{"face-spot-right", cocoa}}), FaceMark({{"face-brows", cocoa}})});
  w.PutEach("Deco/NeckRibbon", {Neckwear("ribbon-pink"), Neckwear("ribbon-blue")});
  w.PutLegs({{kWhite},
             {kWhite, {{"leg-shade", mocha}}},
             {kWhite, {{"leg-shade", haze}, {"leg-sock", kWhite}}}});
}

Skin RuddyCoat() {
  const auto [fur, dark] = kRuddy;
  // The pads and the bib borrow the two tones of `kCream`, so a change to the cream long-haired
  // cat's colours shows up on this coat too.
  return Together({Basics(), Snout(), RingedEyes(kGreen, "eyes-lashes"),
                   Head({fur, {{"face-shade", dark}, {"face-pads", kCream.fur}}, dark}, Fur::Short,
                        Ears::Tufted),
                   Body(fur, {{"body-shade", dark}, {"body-bib", kCream.dark}}),
                   Tail("tail", fur, {{"tail-tip", dark}}), AllLegs({fur})});
}

// A complete coat in one skin. `Dress` puts nothing else for this kind, so a part left out here
// would be missing from the cat; the same goes for `RuddyCoat` and `RoundCoat`.
Skin KittenCoat() {
  const Color peach = Color::Hex(0xffd9b8);
  return Together({Basics(), Nose(kPinkNose), Mouth("mouth-smile"), EyesOf(kSky, "eyes-starry"),
                   Head({kWhite, {{"face-forelock", peach}}, peach}), Neckwear("bib"),
                   Body(kWhite, {{"body-saddle", peach}}), Tail("bobtail", peach),
                   AllLegs({kWhite})});
}

Skin RoundCoat() {
  const Tones smoke{0xb9b2ad, 0x8d8480};
  return Together({Basics(), Nose(kPinkNose), Mouth("mouth-tongue"), EyesOf(kCopper, "eyes-sleepy"),
                   Head({smoke.fur, {{"face-stripes", smoke.dark}, {"face-blaze", kWhite}}}),
                   Body(smoke.fur, {{"body-stripes", smoke.dark}, {"body-bib", kWhite}}),
                   Tail("tail", smoke.fur, {{"tail-rings", smoke.dark}}), AllLegs({kWhite})});
}

// Names only what differs from the usual build and leaves the other fields at their defaults. A
// kind that isn't listed gets the defaults throughout. The kitten is 0.68 in size with a head of
// 1.14 on a body of 0.94 by 0.96, so its head looks large for it.
Physique PhysiqueOf(int kind) {
  switch (kind) {
    case CatKind::Round:
      return {.size = 1.05f, .head = {1.1f, 0.98f}, .body = {1.24f, 1.36f}, .ears = 0.82f};
    case CatKind::Kitten:
      return {.size = 0.68f, .head = {1.14f, 1.14f}, .body = {0.94f, 0.96f}};
    case CatKind::Ruddy:
      return {.head = {0.9f, 0.94f}, .body = {1, 0.88f}, .ears = 1.3f, .tail = 1.1f};
    case CatKind::Silver:
    case CatKind::Gold:
      return {.head = {1.06f, 1}, .body = {1.02f, 1.06f}, .ears = 0.88f};
    case CatKind::Pointed:
      return {.head = {0.95f, 0.98f}, .body = {1, 0.92f}, .ears = 1.18f};
    case CatKind::Ragdoll:
      return {.size = 1.05f, .ears = 0.95f};
    default:
      return {};
  }
}

// Fills the wardrobe with the skins of one kind. Round, kitten and ruddy cats get a single coat
// under `kSpecialCoat`, and the others get named parts to combine.
void Dress(Wardrobe& w, int kind) {
  const std::string special(kSpecialCoat);
  switch (kind) {
    case CatKind::Round:
      return w.Put(special, RoundCoat());
    case CatKind::Kitten:
      return w.Put(special, KittenCoat());
    case CatKind::Ruddy:
      return w.Put(special, RuddyCoat());
    case CatKind::Ginger:
      // Put here and not in `DressStriped`, because the two striped kinds wear different neckwear
      // under different names.
      w.Put("Deco/NameTagRed", Neckwear("name-tag"));
      return DressStriped(w, kGinger, "body-stripes", "face-stripes");
    case CatKind::Tabby:
      w.Put("Deco/ScarfRed", Neckwear("scarf"));
      return DressStriped(w, kTabby, "body-mackerel", "face-tabby");
    case CatKind::Spotted:
      return DressSpotted(w);
    case CatKind::Cow:
      return DressCow(w);
    case CatKind::Silver:
      return DressShaded(w, kSilver);
    case CatKind::Gold:
      return DressShaded(w, kGold);
    case CatKind::LonghairBlack:
      return DressLonghair(w, kBlack, true);
    case CatKind::LonghairGray:
      return DressLonghair(w, kGray, false);
    case CatKind::LonghairCream:
      return DressLonghair(w, kCream, false);
    case CatKind::Pointed:
      return DressPointed(w);
    case CatKind::Ragdoll:
      return DressRagdoll(w);
    default:
      // Takes in the three rosetted kinds and also any number that has no case above, so a new
      // kind without a case of its own would come out rosetted.
      return DressRosetted(w);
  }
}

}  // namespace

// Shapes the bare rig first and then dresses it through a `Wardrobe` made on that same `rig`,
// which is what the caller receives. Each call builds a new rig from scratch, skins included, and
// `kind` has to be the same for physique and clothes.
Rig DressedRig(int kind) {
  Rig rig = BareRig(PhysiqueOf(kind));
  Wardrobe wardrobe(rig);
  Dress(wardrobe, kind);
  return rig;
}

}  // namespace tovalin::cats
