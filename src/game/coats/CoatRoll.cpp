/*
 * Draws the part numbers of one coat into the caller's array. RollCoat wraps that array in a
 * short-lived CoatRoll, and Run hands the kind to its family's rule, where the kind or an earlier
 * part often decides the range of the later ones. The order of draws matters, since the same
 * random sequence gives another coat if it changes.
 */
#include <algorithm>
#include <span>

#include "base/Random.h"
#include "game/coats/CatKind.h"
#include "game/coats/Coat.h"

namespace tovalin {
namespace {

using namespace CoatPart;

constexpr int kNone = -1;

// The rules of each family of kinds. They keep faces, tails and legs in the colours of the body.
class CoatRoll {
 public:
  // The span writes straight into the caller's numbers, so parts that a rule skips keep their
  // former values.
  CoatRoll(int kind, bool rare, Random& random, std::span<int> numbers)
      : kind_(kind), rare_(rare), random_(random), p_(numbers) {}

  // The bounds are tested upwards, each taking what the earlier ones left, so a kind's number
  // decides its family.
  void Run() {
    if (rare_ && HasPlainRareCoat(kind_)) return Plain();
    if (kind_ <= CatKind::Cow) return Common();
    if (kind_ <= CatKind::Gold) return Shaded();
    if (kind_ <= CatKind::LonghairCream) return Longhair();
    if (kind_ == CatKind::Pointed) return rare_ ? RarePointed() : Pointed();
    IsRosetted(kind_) ? Rosetted() : Ragdoll();
  }

 private:
  // Both ends included.
  int Draw(int low, int high) { return random_.Range(low, high + 1); }
  // Runs from BackLeft to the end of the span, so the legs must be the last parts.
  void DrawEachLeg(int low, int high) {
    for (int& leg : p_.subspan(BackLeft)) leg = Draw(low, high);
  }
  void SetLegs(int number) { std::ranges::fill(p_.subspan(BackLeft), number); }

  void Plain() {
    if (kind_ == CatKind::Cow) p_[Body] = Draw(0, 1);
  }

  void Common() {
    p_[Body] = Draw(1, 4);
    p_[Face] = CommonFace(p_[Body]);
    if (!rare_) CommonLegs(p_[Body]);
    p_[Tail] = Draw(1, 2);
    p_[Eye] = Draw(1, 6);
    p_[Detail] = Draw(1, 7);
    p_[Extra] = Draw(1, 2);
    if (rare_) CommonLegs(p_[Body]);
  }

  // For kinds other than Spotted and Cow, body 1 gives 1 to 6, body 2 gives 2 to 6, and bodies 3
  // and 4 give 2 to 7.
  int CommonFace(int body) {
    if (kind_ == CatKind::Spotted) return Draw(1, 6);
    if (kind_ == CatKind::Cow) return Draw(1, body == 4 ? 4 : 5);
    return Draw(body == 1 ? 1 : 2, body <= 2 ? 6 : 7);
  }

  // With body 3, a Cow draws legs from 1 to 3 but a Spotted cat draws 4 or 5.
  void CommonLegs(int body) {
    if (body <= (kind_ == CatKind::Cow ? 3 : 2)) return DrawEachLeg(1, 3);
    DrawEachLeg(4, kind_ == CatKind::Spotted ? 5 : 6);
  }

  // Bodies 1 and 2 get legs 1, bodies 3 to 6 get 2, and bodies 7 to 10 get 3.
  void Shaded() {
    const int body = p_[Body] = Draw(1, 10);
    p_[Face] = body >= 7 ? Draw(3, 5) : body == 3 || body == 4 ? 2 : 1;
    SetLegs(body >= 7 ? 3 : body >= 3 ? 2 : 1);
    p_[Tail] = 1;
    p_[Eye] = Draw(1, 6);
    p_[Detail] = Draw(1, 3);
    p_[Extra] = kNone;
  }

  void Longhair() {
    const int body = p_[Body] = Draw(1, 5);
    p_[Face] = body == 1 ? Draw(3, 5) : Draw(1, kind_ == CatKind::LonghairCream ? 5 : 4);
    // Only LonghairCream can draw 5 with these bodies. It becomes 6, and with body 5 that fixes
    // the tail at 2.
    if (body != 1 && p_[Face] == 5) p_[Face] = 6;
    p_[Tail] = body == 1 ? 1 : body == 5 && p_[Face] == 6 ? 2 : Draw(1, 2);
    p_[Eye] = Draw(1, 5);
    p_[Detail] = 1;
    p_[Extra] = Draw(1, 4);
    body == 1 ? DrawEachLeg(3, 4) : DrawEachLeg(1, 2);
  }

  void Pointed() {
    const int face = p_[Face] = Draw(1, 4);
    p_[Body] = face == 1 ? 2 : 1;
    p_[Tail] = face;
    p_[Eye] = Draw(1, 4);
    p_[Detail] = face < 3 ? 2 : 1;
    p_[Extra] = 2;
    SetLegs(face);
  }

  void RarePointed() {
    const int body = p_[Body] = Draw(1, 2);
    p_[Face] = Draw(1, 2);
    p_[Tail] = body;
    p_[Eye] = Draw(1, 4);
    p_[Detail] = 2;
    p_[Extra] = 2;
    SetLegs(body == 1 ? Draw(5, 6) : Draw(7, 8));
  }

  void Rosetted() {
    // RosettedBrown gives 1, and the kind numbered next gives 2.
    const int variant = kind_ - CatKind::RosettedBrown + 1;
    p_[Body] = Draw(1, 3);
    p_[Face] = p_[Tail] = variant;
    p_[Eye] = Draw(1, 4);
    p_[Detail] = Draw(1, 3);
    p_[Extra] = rare_ ? Draw(1, 5) : kNone;
    SetLegs(variant);
  }

  void Ragdoll() {
    p_[Body] = 2;
    const int face = p_[Face] = Draw(1, 3);
    p_[Tail] = 1;
    p_[Eye] = Draw(1, 5);
    p_[Detail] = face == 1 ? Draw(1, 3) : face == 2 ? Draw(2, 4) : 1;
    p_[Extra] = rare_ ? Draw(1, 2) : kNone;
    SetLegs(Draw(1, 3));
  }

  int kind_;
  bool rare_;
  Random& random_;
  std::span<int> p_;
};

}  // namespace

void RollCoat(int kind, bool rare, Random& random, CoatNumbers& numbers) {
  CoatRoll(kind, rare, random, numbers).Run();
}

}  // namespace tovalin
