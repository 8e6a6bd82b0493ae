/*
 * Turns the numbers of a coat into names of part skins, and those names into one skin. List
 * answers the two rare coats of one colour at once; for the others it starts with the common base,
 * lets Family add the parts that differ by kind and ends with the four legs. The names are the
 * keys by which ComposeCoat searches the rig, so a changed stem makes that part vanish from the
 * cat without an error.
 */
#include "engine/skeleton/Rig.h"
#include "game/coats/CatKind.h"
#include "game/coats/Coat.h"

namespace tovalin {
namespace {

using namespace CoatPart;

constexpr int kSharedRosettedEye = 4;
constexpr int kNoRagdollSpot = 4;

// Every part has slots of its own, so the order of the names makes no difference to the cat.
class PartNames {
 public:
  PartNames(int kind, bool rare, const CoatNumbers& numbers)
      : kind_(kind), rare_(rare), p_(numbers) {}

  // Callable only on a temporary, because it moves the names out of the object.
  std::vector<std::string> List() && {
    if (rare_ && kind_ == CatKind::Spotted) return {"Blue"};
    // Of the ten numbers only the body's matters here; it chooses between the two colours.
    if (rare_ && kind_ == CatKind::Cow) return {p_[Body] == 1 ? "Black" : "White"};
    names_ = {"Basic"};
    Family();
    Add("Leg/Back_L/BackLeg_L", p_[BackLeft]);
    Add("Leg/Back_R/BackLeg_R", p_[BackRight]);
    Add("Leg/Front_L/FrontLeg_L", p_[FrontLeft]);
    Add("Leg/Front_R/FrontLeg_R", p_[FrontRight]);
    return std::move(names_);
  }

 private:
  void Add(const char* stem, int number) { names_.push_back(stem + std::to_string(number)); }
  void Add(const char* stem, int number, int variant) {
    names_.push_back(stem + std::to_string(number) + '-' + std::to_string(variant));
  }

  void Family() {
    // These tests rely on the order of the numbers in CatKind, each one taking what the earlier
    // ones left, so a new kind has to stand within the range of its family.
    if (kind_ <= CatKind::Gold) return Shorthair();
    if (kind_ <= CatKind::LonghairCream) return Longhair();
    if (kind_ == CatKind::Pointed) return Pointed();
    IsRosetted(kind_) ? Rosetted() : Ragdoll();
  }

  void Shorthair() {
    Add("Body/Body", p_[Body]);
    Add("Tail/Tail", p_[Tail]);
    // Within this family the test picks Silver and Gold, whose rare coat is a different face
    // rather than an added ornament.
    Add(rare_ && kind_ >= CatKind::Silver ? "Face/Face_Fold" : "Face/Face", p_[Face]);
    Add("Eye/Eye", p_[Eye]);
    Add("Mouth/Mouth", p_[Detail]);
    // Zero stands for no chin part.
    if (p_[Extra] > 0) Add("Chin/Chin", p_[Extra]);
    if (rare_ && kind_ == CatKind::Ginger) names_.emplace_back("Deco/NameTagRed");
    if (rare_ && kind_ == CatKind::Tabby) names_.emplace_back("Deco/ScarfRed");
  }

  void Longhair() {
    Add("Body/Body", p_[Body]);
    Add("Tail/Tail", p_[Tail]);
    // The rare flag is part of the stem: face 3 gives "Face/Face1-3" when rare and "Face/Face0-3"
    // otherwise.
    Add(rare_ ? "Face/Face1-" : "Face/Face0-", p_[Face]);
    Add("Eye/Eye", p_[Eye]);
    Add("Mouth/Mouth", p_[Detail]);
    const int tone = p_[Face] == 4 || p_[Face] == 5 ? 1 : 2;
    // One number holds two choices: 1 adds no mouth spot, 2 the first, 3 the second and 4 both.
    // The tone follows the face, so that is the only link between the two parts.
    if (p_[Extra] % 2 == 0) Add("Spot/MouthSpot0-", tone);
    if (p_[Extra] >= 3) Add("Spot/MouthSpot1-", tone);
  }

  void Pointed() {
    Add("Body/Body", p_[Body]);
    Add(rare_ ? "Tail/Tail1-" : "Tail/Tail", p_[Tail]);
    // A rare face also depends on the body: face 2 on body 1 gives "Face/Face2-1".
    rare_ ? Add("Face/Face", p_[Face], p_[Body]) : Add("Face/Face", p_[Face]);
    Add("Eye/Eye", p_[Eye]);
    Add("Nose/Nose", p_[Detail]);
  }

  void Rosetted() {
    // The face number serves as the variant for body, face mark and most eyes, so these parts
    // match one another.
    const int variant = p_[Face];
    Add("Body/Body", p_[Body], variant);
    Add("Tail/Tail", p_[Tail]);
    Add("Face/Face", variant);
    // This one eye has a single skin for all variants: eye 4 gives "Eye/Eye4", while eye 2 with
    // variant 3 gives "Eye/Eye2-3".
    p_[Eye] == kSharedRosettedEye ? Add("Eye/Eye", p_[Eye]) : Add("Eye/Eye", p_[Eye], variant);
    Add("FaceMark/FaceMark", p_[Detail], variant);
    if (rare_) Add("Glasses/Glasses", p_[Extra]);
  }

  void Ragdoll() {
    Add("Body/Body", p_[Body]);
    Add("Face/Face", p_[Face]);
    Add("Eye/Eye", p_[Eye]);
    // The number 4 means a coat without a spot, so no name is added.
    if (p_[Detail] != kNoRagdollSpot) Add("Spot/Spot", p_[Detail]);
    if (rare_) Add("Deco/NeckRibbon", p_[Extra]);
  }

  int kind_;
  bool rare_;
  CoatNumbers p_;
  std::vector<std::string> names_;
};

}  // namespace

std::vector<std::string> CoatPartNames(int kind, bool rare, const CoatNumbers& numbers) {
  return PartNames(kind, rare, numbers).List();
}

SkinRef ComposeCoat(const Rig& rig, int kind, bool rare, const CoatNumbers& numbers) {
  // Each call makes a new skin under the same name, so the name cannot tell two coats apart.
  auto coat = std::make_shared<Skin>("random");
  for (const std::string& name : CoatPartNames(kind, rare, numbers)) {
    if (const auto part = rig.skins.find(name); part != rig.skins.end())
      coat->Include(*part->second);
  }
  return coat;
}

}  // namespace tovalin
