// Everything a cat can do: a posture, and on top of it what makes it alive.

#include "scenes/cats/CatAnatomy.h"

namespace tovalin::cats {
namespace {

using enum Channel;
using namespace Joint;

constexpr BonePose kTuckedAway{{}, 0, {0, 0}};
constexpr BonePose kChinDown{{0, 6}, 0, {1, 0.85f}};
constexpr float kBlinkSeconds = 0.14f;

// ---- Postures

// These bring a front leg out from behind the head.
void RaiseLeftPaw(Motion& m, int look = Forepaw::Raised) {
  // The order of drawing belongs to the slots, so the leg is emptied out of its usual slot and
  // drawn in one that comes after the head. Both slots hang from the same bone, so poses of
  // FrontLeft work for either.
  m.Show(Slot::FrontLeft, Look::Other).Show(Slot::FrontLeftRaised, look);
}
// This leaves FrontRightNear alone. Sitting fills that slot, so on top of it the leg would be
// drawn twice.
void RaiseRightPaw(Motion& m, int look = Forepaw::Raised) {
  m.Show(Slot::FrontRight, Look::Other).Show(Slot::FrontRightRaised, look);
}

// Of the legs, only two round paws are left to be seen.
void TuckLegsIn(Motion& m) {
  // The back legs shrink to nothing, but the front paws still have to be placed by the posture.
  RaiseLeftPaw(m, Forepaw::Resting);
  RaiseRightPaw(m, Forepaw::Resting);
  m.Hold(BackLeft, kTuckedAway).Hold(BackRight, kTuckedAway).Hold(Neck, kChinDown);
}

// A cat faces left, so a negative turn lifts its chest: -62 degrees tips the body up onto its
// rump. The near hind leg takes its haunch look, the far one is hidden, and the far front leg
// moves to FrontRightNear, as the body would cover it in its usual slot.
Motion Sitting(std::string name, float seconds) {
  Motion m(std::move(name), seconds);
  m.Hold(Body, {{-4, -6}, -62, {0.8f, 1.14f}})
      .Hold(Head, {{24, 12}})
      .Hold(FrontLeft, {{20, 0}})
      .Hold(FrontRight, {{-19, -2}})
      .Hold(BackLeft, {{-8, 0}, 0, {0.9f, 1}})
      .Hold(BackRight, kTuckedAway)
      .Hold(Tail, {{-10, -42}, -8})
      .Hold(Shadow, {{}, 0, {0.85f, 1}})
      .Show(Slot::BackLeft, Look::Other)
      .Show(Slot::FrontRight, Look::Other)
      .Show(Slot::FrontRightNear, Look::Other);
  return m;
}

Motion Loafing(std::string name, float seconds) {
  Motion m(std::move(name), seconds);
  m.Hold(Body, {{2, -23}, 0, {1.06f, 0.95f}})
      .Hold(Head, {{2, -34}})
      .Hold(FrontLeft, {{8, -24}})
      .Hold(FrontRight, {{-52, -26}})
      .Hold(Tail, {{2, -40}, -22})
      .Hold(Shadow, {{-4, 0}, 0, {1.2f, 1}});
  TuckLegsIn(m);
  return m;
}

// Flat on its tummy, with its legs out in front and behind.
Motion Sprawling(std::string name, float seconds) {
  // The legs keep their usual looks and are only turned: about -90 degrees points a front leg
  // forward, about 90 points a back leg to the rear.
  Motion m(std::move(name), seconds);
  m.Hold(Body, {{2, -26}, 0, {1.12f, 0.84f}})
      .Hold(Head, {{0, -32}, 5})
      .Hold(Neck, kChinDown)
      .Hold(FrontLeft, {{-8, -25}, -86})
      .Hold(FrontRight, {{-56, -18}, -92})
      .Hold(BackLeft, {{16, -21}, 86})
      .Hold(BackRight, {{30, -13}, 100})
      .Hold(Tail, {{2, -22}, -6})
      .Hold(Shadow, {{-6, 0}, 0, {1.45f, 1}});
  return m;
}

// Lying with its face and both paws towards us.
Motion FacingUs(std::string name, float seconds) {
  // The front legs, at -23 and -6 in the rig, land at 20 and -38. That spreads the paws to both
  // sides of the head.
  Motion m(std::move(name), seconds);
  m.Hold(Body, {{2, -19}, 0, {1.06f, 1.04f}})
      .Hold(Head, {{26, -37}})
      .Hold(Features, {{3, 0}})
      .Hold(FrontLeft, {{43, -24}, 10})
      .Hold(FrontRight, {{-32, -26}, -10})
      .Hold(Tail, {{0, -28}, 4})
      .Hold(Shadow, {{-2, 0}, 0, {1.15f, 1}});
  TuckLegsIn(m);
  return m;
}

// Up on its hind legs. The front ones hang from the shoulders for the motion to place.
Motion Upright(std::string name, float seconds) {
  // At -84 degrees the body stands nearly on end. The front legs go up by about 40 pixels with the
  // shoulders, and point down until a motion turns them.
  Motion m(std::move(name), seconds);
  m.Hold(Body, {{-6, 8}, -84, {0.84f, 1.04f}})
      .Hold(Head, {{30, 36}})
      .Hold(FrontLeft, {{45, 42}})
      .Hold(FrontRight, {{-14, 40}})
      .Hold(BackLeft, {{-25, 0}})
      .Hold(BackRight, {{-37, -2}})
      .Hold(Tail, {{-24, -20}, -10})
      .Hold(Shadow, {{-4, 0}, 0, {0.7f, 1}});
  return m;
}

// Chest low and rump in the air.
Motion Crouching(std::string name, float seconds) {
  Motion m(std::move(name), seconds);
  m.Hold(Body, {{0, -9}, 17})
      .Hold(Head, {{-6, -28}, 9})
      .Hold(Neck, kChinDown)
      .Hold(Features, {{-2, -3}})
      .Hold(FrontLeft, {{2, -21}, -78})
      .Hold(FrontRight, {{-44, -22}, -80})
      .Hold(Tail, {{-4, 4}, 16});
  return m;
}

// ---- Signs of life

void Blink(Motion& m, float at) { m.Show(Slot::Eyes, Eyes::Closed, at, at + kBlinkSeconds); }

// `times` counts breaths in the whole motion, not per second. A whole number makes a swing end
// where it began, so a loop closes without a jerk. The other swings here keep to whole numbers
// too.
void Breathe(Motion& m, float times) {
  m.Swing(Body, Size, 0.018f, times).Swing(Head, Y, 1.5f, times, -0.1f);
}

void Wag(Motion& m, float degrees, float times) {
  m.Swing(Tail, Turn, degrees, times).Swing(Tail, Width, 0.1f, times, 0.3f);
}

void FlickEar(Motion& m, float at) {
  m.Move(RightEar, Turn,
         {{at, 0}, {at + 0.08f, -20}, {at + 0.16f, 0}, {at + 0.24f, -14}, {at + 0.36f, 0}});
}

// The ears mirror each other, so they need opposite turns to fold alike. At 18 degrees each also
// shifts by 3 pixels.
void FlattenEars(Motion& m, float degrees) {
  m.Hold(LeftEar, {{0, degrees / 6}, degrees}).Hold(RightEar, {{0, degrees / 6}, -degrees});
}

// Something small pops up beside the head, rises and is gone.
void Express(Motion& m, int emote, float from, float until) {
  // Size keys are differences from full size: the sign starts at a fifth, overshoots by a tenth
  // and shrinks again. Its two ends take 0.15 seconds each, so the span has to be longer than 0.3.
  // `Joint::` is needed because Emote is also the namespace of the looks.
  m.Show(Slot::Emote, emote, from, until)
      .Move(Joint::Emote, Size,
            {{from, -0.8f}, {from + 0.15f, 0.1f}, {until - 0.15f, 0}, {until, -0.8f}})
      .Move(Joint::Emote, Y, {{from, -8}, {until, 12}});
}

// A cat at rest, over a loop of about six seconds.
Motion AtEase(Motion m) {
  // The last blink ends at 4.74 seconds, so motions passed in have to be longer; the shortest last
  // 5.5. Callers that show other eyes keep clear of these blinks.
  Breathe(m, 2);
  Wag(m, 9, 2);
  Blink(m, 1.4f);
  Blink(m, 4.3f);
  Blink(m, 4.6f);
  FlickEar(m, 2.8f);
  return m.Swing(Head, Turn, 2.5f, 1).Idling();
}

// ---- Getting about

Motion Walk() {
  Motion m("Walk_Act", 4);
  constexpr float kStrides = 8;
  // Diagonal legs go nearly together, and the two pairs are half a stride apart. The lift is a
  // quarter of a stride off the turn, so a foot is not highest at the ends of its swing.
  for (const auto& [leg, lead] :
       {std::pair{FrontLeft, 0.0f}, {BackRight, 0.05f}, {FrontRight, 0.5f}, {BackLeft, 0.55f}}) {
    m.Swing(leg, Turn, 25, kStrides, lead).Swing(leg, Y, 2, kStrides, lead - 0.25f);
  }
  Wag(m, 8, kStrides / 2);
  Blink(m, 2.5f);
  // Two bobs for each stride, one for each pair of legs.
  return m.Swing(Body, Y, 1.8f, 2 * kStrides, 0.25f)
      .Swing(Head, Y, 2.2f, 2 * kStrides, 0.1f)
      .Swing(Head, Turn, 2.5f, kStrides)
      .Hold(Tail, {{}, 8})
      .Idling();
}

// One bound. Front and back legs turn opposite ways, so they stretch apart and gather again. The
// leap ends at 0.32, just as the motion starts over.
Motion Gallop() {
  Motion m("Udada_Act", 0.32f);
  FlattenEars(m, 14);
  return m.Swing(FrontLeft, Turn, 55, 1)
      .Swing(FrontRight, Turn, 55, 1, 0.1f)
      .Swing(BackLeft, Turn, -55, 1)
      .Swing(BackRight, Turn, -55, 1, 0.1f)
      .Swing(Trunk, Turn, 5, 1, 0.2f)
      .Swing(Body, Width, -0.07f, 1)
      .Swing(Tail, Turn, 12, 1)
      .Leap(Trunk, 12, 0.12f, 0.32f)
      .Hold(Head, {{-8, -8}})
      .Hold(Tail, {{}, -30})
      .Show(Slot::Eyes, Eyes::Squeezed)
      .Show(Slot::Mouth, Look::Other)
      .Show(Slot::BehindBody, Behind::Dust, 0, 0.2f);
}

// Gathers itself until `up`, is in the air until `down`, and stands for the rest.
Motion Jump(std::string name, float seconds, float up, float down, float height) {
  // With `up` at 0.3 and `down` at 1.1, the top is at 0.7 and the cat has settled at 1.38. Keys
  // run forward in time, and the front legs' `up + 0.14f` comes before the top, so the flight has
  // to last longer than 0.28 seconds.
  const float top = (up + down) / 2;
  const float settled = down + 0.28f;
  Motion m(std::move(name), seconds);
  // Only Trunk leaps. Shadow hangs from Root, so it stays on the ground and merely shrinks. The
  // nose tips up after the start and down before the landing.
  m.Leap(Trunk, height, up, down)
      .Move(Trunk, Height,
            {{0, 0},
             {up * 0.8f, -0.2f},
             {up + 0.08f, 0.08f},
             {down - 0.04f, 0},
             {down + 0.08f, -0.18f},
             {settled, 0}})
      .Move(Trunk, Turn, {{up * 0.8f, 0}, {up + 0.1f, -20}, {down - 0.12f, 16}, {down + 0.04f, 0}})
      .Move(Shadow, Size, {{up, 0}, {top, -0.35f}, {down, 0}})
      .Move(Tail, Turn, {{0, 0}, {up, -25}, {down, 20}, {settled, 0}})
      .Show(Slot::Eyes, Eyes::Happy, up, down)
      .Show(Slot::Mouth, Look::Other, up, down);
  for (int leg : {FrontLeft, FrontRight})
    m.Move(leg, Turn, {{up, 0}, {up + 0.14f, -62}, {top, -50}, {down, 0}});
  for (int leg : {BackLeft, BackRight})
    m.Move(leg, Turn, {{up, 0}, {up + 0.1f, 55}, {down - 0.1f, 30}, {down + 0.06f, 0}});
  return m;
}

// Afloat in a ring, with the water's surface at the origin.
Motion Swim() {
  Motion m("Water_Act", 6);
  TuckLegsIn(m);
  // The ring takes the place of the body. Its back is drawn behind the cat and its front before
  // it, while the raised paws lie over both.
  for (int bone : {Shadow, Body, Neck}) m.Hold(bone, kTuckedAway);
  Wag(m, 10, 3);
  return m.Hold(Trunk, {{0, 12}})
      .Hold(Head, {{34, -52}})
      .Hold(FrontLeft, {{63, -32}, 16})
      .Hold(FrontRight, {{-36, -34}, -16})
      .Hold(Tail, {{4, -56}, 0, {0.8f, 0.8f}})
      .Swing(Trunk, Y, 3, 3)
      .Swing(Trunk, Turn, 4, 2)
      .Show(Slot::BehindBody, Behind::SwimRing)
      .Show(Slot::SwimRing, Look::Other)
      .Show(Slot::Hat, Look::Other)
      .Show(Slot::Eyes, Eyes::Happy, 0, 4)
      .Idling();
}

// ---- Pastimes

Motion Meow() {
  // Everything added here happens between 1.8 and 3.5 seconds, after the blink at 1.4 and before
  // the one at 4.3.
  Motion m = AtEase(Sitting("Nea_Act", 5.5f));
  Express(m, Emote::Note, 2.1f, 3.5f);
  return m.Move(Head, Turn, {{1.8f, 0}, {2.1f, -11}, {3.1f, -8}, {3.5f, 0}})
      .Move(Head, Y, {{1.8f, 0}, {2.1f, 5}, {3.1f, 4}, {3.5f, 0}})
      .Show(Slot::Eyes, Eyes::Happy, 1.9f, 3.4f)
      .Show(Slot::Mouth, Look::Other, 2, 3.2f);
}

Motion Sleep() {
  // Not AtEase, which would wag the tail and flick an ear. One breath takes all 3.6 seconds.
  Motion m = Loafing("Sleep_Act", 3.6f);
  Breathe(m, 1);
  FlattenEars(m, 8);
  Express(m, Emote::Snore, 0.3f, 3.3f);
  return m.Hold(Head, {{0, -5}, 8}).Hold(Tail, {{}, -22}).Show(Slot::Eyes, Eyes::Closed).Idling();
}

Motion LickPaw() {
  Motion m = Sitting("SitLeak_Act", 2.4f);
  // Without this the paw would be drawn behind the face it licks. Paw and head both swing four
  // times, so they keep in step at 0.6 seconds a lick.
  RaiseLeftPaw(m);
  Wag(m, 7, 1);
  return m.Hold(FrontLeft, {{8, 16}, -142})
      .Hold(Head, {{0, -3}, 8})
      .Swing(FrontLeft, Turn, 9, 4)
      .Swing(Head, Y, 3, 4, 0.2f)
      .Swing(Head, Turn, 3, 4)
      .Show(Slot::Eyes, Eyes::Closed)
      .Show(Slot::Mouth, Look::Other);
}

Motion Eat() {
  Motion m = FacingUs("Eat_Act", 3);
  Wag(m, 12, 2);
  // Each bite starts and ends at 0, so they join smoothly, with the mouth open on the way down.
  // The fourth ends at 2 seconds, where the hearts and happy eyes begin.
  for (float bite : {0.0f, 0.5f, 1.0f, 1.5f}) {
    m.Move(Head, Y, {{bite, 0}, {bite + 0.25f, -7}, {bite + 0.5f, 0}})
        .Show(Slot::Mouth, Look::Other, bite, bite + 0.25f);
  }
  Express(m, Emote::Hearts, 2, 3);
  return m.Move(Head, Turn, {{2, 0}, {2.25f, 6}, {2.7f, -6}, {3, 0}})
      .Show(Slot::Eyes, Eyes::Closed)
      .Show(Slot::Eyes, Eyes::Happy, 2)
      .Idling();
}

Motion Sniff() {
  Motion m = Sitting("Smell_Act", 2.8f);
  Wag(m, 6, 1);
  Express(m, Emote::Scent, 0.3f, 2.5f);
  // Forward is to the left, hence the negative x. The nose stays low until 1.7 and then lifts, and
  // the sign is held 50 pixels lower, closer to the nose.
  return m.Move(Head, X, {{0, 0}, {0.5f, -14}, {2.2f, -14}, {2.8f, 0}})
      .Move(Head, Turn, {{0, 0}, {0.5f, 12}, {1.7f, 12}, {2.2f, -8}, {2.8f, 0}})
      .Move(Head, Y, {{0, 0}, {0.5f, -9}, {1.7f, -9}, {2.2f, 3}, {2.8f, 0}})
      .Swing(Features, Y, 1.2f, 10)
      .Hold(Joint::Emote, {{4, -50}})
      .Show(Slot::Eyes, Eyes::Closed, 0.3f);
}

// Sways with pleasure.
Motion Delight(std::string name, int emote) {
  Motion m = Sitting(std::move(name), 2);
  Wag(m, 14, 2);
  Express(m, emote, 0.1f, 1.9f);
  return m.Swing(Head, Turn, 8, 1)
      .Swing(Head, X, -4, 1)
      .Swing(Body, Turn, 2, 1)
      .Show(Slot::Eyes, Eyes::Happy)
      .Show(Slot::Mouth, Look::Other)
      .Idling();
}

Motion Dance() {
  Motion m = Upright("Dance_Act", 1);
  RaiseLeftPaw(m);
  RaiseRightPaw(m);
  Wag(m, 16, 2);
  Express(m, Emote::Note, 0.05f, 0.95f);
  // The arms are held out to opposite sides but swing with the same sign, so they wave together.
  // Each half of the second has one hop of 0.4 seconds.
  return m.Hold(FrontLeft, {{6, -6}, 80})
      .Hold(FrontRight, {{-6, -6}, -80})
      .Swing(FrontLeft, Turn, 42, 1)
      .Swing(FrontRight, Turn, 42, 1)
      .Swing(BackLeft, Turn, 14, 1)
      .Swing(BackRight, Turn, 14, 1)
      .Swing(Trunk, Turn, 7, 1)
      .Swing(Head, Turn, 6, 1, -0.1f)
      .Leap(Trunk, 9, 0.05f, 0.45f)
      .Leap(Trunk, 9, 0.55f, 0.95f)
      .Show(Slot::Eyes, Eyes::Happy)
      .Show(Slot::Mouth, Look::Other);
}

Motion Scratch() {
  Motion m = Upright("Scratch_Act", 0.5f);
  RaiseLeftPaw(m);
  Wag(m, 10, 1);
  // Opposite swings make the paws rake in turn, and the head nods twice, once for each paw.
  return m.Hold(Trunk, {{}, 12})
      .Hold(Head, {{10, 0}, -14})
      .Hold(FrontLeft, {{-36, -6}, -95, {1, 1.25f}})
      .Hold(FrontRight, {{-8, 0}, -100, {1, 1.2f}})
      .Swing(FrontLeft, Turn, 24, 1)
      .Swing(FrontRight, Turn, -24, 1)
      .Swing(Head, Y, 1.5f, 2)
      .Show(Slot::Eyes, Eyes::Squeezed);
}

// ---- Curiosity

// Follows something with its head, and pats at it.
Motion Watch() {
  Motion m = AtEase(Sitting("Look_Act", 6));
  // The pat turns the FrontRight bone, which also carries the near slot that Sitting draws the leg
  // in. It strikes twice, at 3.25 and 3.55.
  return m.Hold(Features, {{-4, 1}})
      .Swing(Head, Turn, 9, 2)
      .Move(FrontRight, Turn,
            {{3, 0}, {3.25f, -105}, {3.4f, -75}, {3.55f, -105}, {3.7f, -75}, {4.1f, 0}})
      .Move(FrontRight, Y, {{3, 0}, {3.25f, 14}, {3.7f, 14}, {4.1f, 0}});
}

// Stands up to see better, leaning on what it looks at.
Motion PeerUp() {
  Motion m = AtEase(Upright("Look_Act2", 6));
  return m.Hold(Trunk, {{}, 6})
      .Hold(Head, {{2, 0}, -13})
      .Hold(Features, {{-4, 3}})
      .Hold(FrontLeft, {{-30, -8}, -84})
      .Hold(FrontRight, {{-6, -2}, -100})
      .Swing(FrontLeft, Turn, 6, 3);
}

Motion PeerDown() {
  return AtEase(Crouching("Look_Act3", 6)).Swing(Features, X, 3, 2).Swing(Tail, Turn, 6, 9);
}

Motion Dabble() {
  // Turn and sideways shift share the same eight swings, so the paw paddles in one movement, about
  // every 0.7 seconds.
  return AtEase(Crouching("Look_Act4", 5.5f))
      .Hold(Head, {{4, 8}, -4})
      .Hold(FrontLeft, {{-44, 2}, -10})
      .Swing(FrontLeft, Turn, 26, 8)
      .Swing(FrontLeft, X, 5, 8);
}

Motion Discover() {
  Motion m = Sitting("Found_Act", 1.3f);
  Wag(m, 16, 3);
  Express(m, Emote::Sparkles, 0.1f, 1.25f);
  // The keys of leg and head return to 0 at 1.3, the full length, so the motion ends in the plain
  // sitting posture.
  return m.Leap(Trunk, 16, 0.05f, 0.4f)
      .Move(FrontRight, Turn, {{0, 0}, {0.25f, -115}, {1, -115}, {1.3f, 0}})
      .Move(FrontRight, Y, {{0, 0}, {0.25f, 16}, {1, 16}, {1.3f, 0}})
      .Move(Head, Turn, {{0, 0}, {0.25f, -10}, {1, -10}, {1.3f, 0}})
      .Show(Slot::Mouth, Look::Other, 0.1f, 1.1f);
}

Motion Startle() {
  Motion m("Sur_Act", 1);
  // One course for all parts: out within 0.1 seconds, held until 0.4, gone at 0.6. The leap lands
  // at 0.5, so the cat loosens as it comes down.
  const auto jolt = [](float by) {
    return std::vector<Motion::Key>{{0, 0}, {0.1f, by}, {0.4f, by}, {0.6f, 0}};
  };
  Express(m, Emote::Alarm, 0, 0.9f);
  return m.Leap(Trunk, 48, 0, 0.5f)
      .Move(Tail, Size, jolt(0.3f))
      .Move(Tail, Turn, jolt(22))
      .Move(Body, Height, jolt(0.14f))
      .Move(FrontLeft, Turn, jolt(-35))
      .Move(FrontRight, Turn, jolt(-20))
      .Move(BackLeft, Turn, jolt(35))
      .Move(BackRight, Turn, jolt(20))
      .Show(Slot::Eyes, Eyes::Wide, 0, 0.85f)
      .Show(Slot::Mouth, Look::Other, 0, 0.85f);
}

// ---- Grooming

// Muddy and cross, it tries to shake itself clean.
Motion Grubby() {
  Motion m = Sitting("Dirty_Act", 3);
  Breathe(m, 1);
  FlattenEars(m, 14);
  Blink(m, 0.8f);
  // The head changes sides every 0.12 seconds and the shake dies out with a weaker turn of 7. The
  // eyes close shortly before it and open shortly after.
  return m.Hold(Tail, {{}, -25})
      .Move(
          Head, Turn,
          {{1.8f, 0}, {1.9f, 11}, {2.02f, -11}, {2.14f, 11}, {2.26f, -11}, {2.38f, 7}, {2.55f, 0}})
      .Show(Slot::Eyes, Eyes::Squeezed, 1.7f, 2.7f)
      .Show(Slot::Grime, Look::Other)
      .Idling();
}

Motion BeingRubbed() {
  // The head is not moved here. No motion in this list touches Control, which leaves that bone
  // free for the towel.
  Motion m = Sitting("Wiping_Idle", 0.5f);
  FlattenEars(m, 18);
  return m.Show(Slot::Eyes, Eyes::Squeezed).Show(Slot::Grime, Look::Other);
}

}  // namespace

std::vector<Motion> CatMotions() {
  // The names matter to callers: AddCat plays Idle_Act by default. A bare Motion has no posture,
  // so that cat just stands. Satisfied_Face moves no bone and changes only the eyes.
  return {
      AtEase(Motion("Idle_Act", 6)),
      AtEase(Sitting("Sit_Act", 6.4f)),
      AtEase(Loafing("LayDown_Act", 7)).Show(Slot::Eyes, Eyes::Closed, 5.2f, 6.8f),
      AtEase(Sprawling("LayDownLeg_Act", 6.6f)).Swing(BackLeft, Turn, 6, 3),
      AtEase(FacingUs("FrontLayDown_Act", 6.2f)),
      Walk(),
      Gallop(),
      Jump("Jump_Act", 1.7f, 0.3f, 1.1f, 85),
      Jump("Jump_Act2", 2.1f, 0.15f, 0.78f, 62),
      Swim(),
      Meow(),
      Sleep(),
      LickPaw(),
      Eat(),
      Sniff(),
      Delight("Happy_Act", Emote::Hearts),
      Dance(),
      Scratch(),
      Watch(),
      PeerUp(),
      PeerDown(),
      Dabble(),
      Discover(),
      Startle(),
      Grubby(),
      BeingRubbed(),
      Delight("Clean_Act", Emote::Sparkles),
      Motion("Satisfied_Face", 1).Show(Slot::Eyes, Eyes::Happy),
  };
}

}  // namespace tovalin::cats
