/*
 * Builds the toys of a square, with their clips and the places that cats take at them. BuildToys
 * picks the plans, and a builder for the kind of toy turns a plan into an object. The builders
 * start from AddToy, which sets up the object, its animator and a sorted body, and then add
 * drawings and states. AddPart hangs drawings on that body, so it has to come after AddToy. The
 * state names are the link to the game code that plays them.
 */
#include <string>

#include "engine/draw/Drawable.h"
#include "engine/motion/Animator.h"
#include "game/foundation/interface/SortingOrder.h"
#include "game/village/Depth.h"
#include "game/village/squares/Route.h"
#include "game/village/toys/ToyBall.h"
#include "scenes/village/Props.h"
#include "scenes/village/Village.h"

namespace tovalin {
namespace {

// Relative to the toy. The yarn ball at {-2.2, -1.4} gets an area from {-4.8, -2.4} to {0.4, 0}.
constexpr Rect kPlayArea{{-2.6f, -1}, {2.6f, 1.4f}};

// How far behind its foot a toy is sorted when cats lie on it or in it.
constexpr float kUnderCats = 1;

// A runaway toy: how far it goes, and how near the cat comes.
constexpr float kRun = 3;
constexpr float kPounce = 1.7f;

// `position` is used both for the object within its square and as a world position, so the square
// has to lie at the world's origin. `catPlace` is relative to `position`, and `depth` shifts the
// sorting up the map.
struct ToyPlan {
  Toy::Id id;
  const char* name;  // Of its object and of its main drawing.
  Vec2 position;
  Vec2 catPlace;
  float depth = 0;
};

// A toy's object, with the part of it that is sorted among the cats.
template <class T>
T& AddToy(Object& square, const ToyPlan& plan) {
  Object& object = square.AddChild(plan.name, plan.position);
  object.SetActive(false);  // Until the player has made it.
  T& toy = object.Add<T>();
  toy.toyID = plan.id;
  toy.toyPos = plan.position + plan.catPlace;
  toy.toyPosCollider = {plan.position + kPlayArea.min, plan.position + kPlayArea.max};
  toy.anim = &object.Add<Animator>();
  toy.anim->State("Idle");

  // Clips move this body and leave the toy's own object, with its position, where it is.
  Object& body = object.AddChild();
  toy.front = &body.Add<SortingGroup>();
  toy.so = &body.Add<SortingOrder>();
  toy.so->y = plan.depth;
  return toy;
}

// The parts share order 0 inside the body's group; the builders add them from back to front, such
// as the shadow before the ball.
Object& AddPart(Toy& toy, const std::string& art, Vec2 at = {}) {
  return AddProp(toy.front->object(), Art("toys/" + art), at, 0);
}

Toy* Still(Object& square, const ToyPlan& plan) {
  Toy& toy = AddToy<Toy>(square, plan);
  AddPart(toy, plan.name);
  return &toy;
}

// The cat sits between a back and a front, which gives way less to the kitten.
Toy* Hollow(Object& square, const ToyPlan& plan) {
  Toy& toy = AddToy<Toy>(square, plan);
  // The back hangs on the toy's object and not on its body: inside the body's group it would be
  // sorted together with the front, with no room for a cat between.
  Object& back = AddProp(toy.object(), Art("toys/" + std::string(plan.name) + "-back"), {},
                         DepthAt(plan.position.y + kUnderCats));
  Object& front = AddPart(toy, plan.name);
  // Use ends a little wider and at 0.9 of the height; UseForBaby keeps the width and brings the
  // height down to 0.62.
  for (const auto& [state, fit] :
       {std::pair{"Use", Vec2{1.08f, 0.9f}}, {"UseForBaby", {1, 0.62f}}}) {
    const Keyframes<Vec2> settle{{0, {1, 1}}, {0.5f, fit, Ease::OutBack}};
    // Back and front get the same keys, or their rims would come apart.
    toy.anim->State(state, 0.5f).Stretch(front, settle).Stretch(back, settle);
  }
  return &toy;
}

// Sets up the run there and back; the caller adds to the two clips.
struct Runaway {
  ToyBall& toy;
  Clip& out;
  Clip& back;
};

Runaway AddRunaway(Object& square, const ToyPlan& plan) {
  auto& toy = AddToy<ToyBall>(square, plan);
  // The cat ends up on the far side of the toy. The yarn ball at x -2.2 runs to -5.2 and the cat
  // to -6.9, which is kPounce beyond it.
  toy.endPos = plan.position - Vec2{kRun + kPounce, 0.2f};
  Object& body = toy.front->object();
  Clip& out = toy.anim->State("Out", 1).Move(body, {{0, {}}, {1, {-kRun, 0}, Ease::OutQuad}});
  Clip& back = toy.anim->State("Back", 1).Move(body, {{0, {-kRun, 0}}, {1, {}, Ease::OutQuad}});
  // The last name is the state that a rule starts from, so the toy can come back only after it has
  // run out.
  toy.anim->When("Start", true, "Out", "Idle").When("End", true, "Back", "Out");
  return {toy, out, back};
}

Toy* YarnBall(Object& square, const ToyPlan& plan) {
  const Runaway run = AddRunaway(square, plan);
  AddPart(run.toy, "shadow");
  Object& ball = AddPart(run.toy, plan.name, {0, 0.62f});
  // The turn has the same easing as the run, so rolling and gliding slow down together. The shadow
  // is a part of its own and does not turn.
  run.out.Rotate(ball, {{0, 0}, {1, 360, Ease::OutQuad}});
  run.back.Rotate(ball, {{0, 360}, {1, 0, Ease::OutQuad}});
  return &run.toy;
}

Toy* WindUpMouse(Object& square, const ToyPlan& plan) {
  const Runaway run = AddRunaway(square, plan);
  // The mouse faces the other way on its way back and turns round in the last 0.15 seconds.
  run.back.Stretch(AddPart(run.toy, plan.name), {{0.85f, {-1, 1}}, {1, {1, 1}}});
  return &run.toy;
}

Toy* RunningWheel(Object& square, const ToyPlan& plan) {
  Toy& toy = AddToy<Toy>(square, plan);
  // A second place besides toyPos: for this wheel {-4.6, 45.85}, while toyPos is {-6.2, 43.5}.
  toy.toyPlayPos = plan.position + Vec2{0, 0.85f};
  AddPart(toy, "wheel-stand");
  Object& wheel = AddPart(toy, plan.name, {0, 2.56f});
  // A full turn at even speed looks the same at both ends, so the loop shows no seam.
  toy.anim->State("Use", 1).Loop().Rotate(wheel, {{0, 0}, {1, -360, Ease::Linear}});
  return &toy;
}

Toy* JackInTheBox(Object& square, const ToyPlan& plan) {
  Toy& toy = AddToy<Toy>(square, plan);
  Object& jack = AddPart(toy, "jack", {0, 1.3f});
  AddPart(toy, "jack-box");
  Object& lid = AddPart(toy, "jack-lid", {-0.86f, 1.32f});
  jack.SetActive(false);
  // The lid starts to open just before the jack appears at 0.2 with no height. The jack springs up
  // until 0.8 and is flat again at 1, as the lid closes. The second function of the pose puts the
  // jack away.
  toy.anim->State("Use", 1)
      .Show(jack, 0.2f)
      .Stretch(jack,
               {{0.2f, {1, 0}}, {0.8f, {1, 1}, Ease::OutElastic}, {0.88f, {1, 1}}, {1, {1, 0}}})
      .Rotate(lid, {{0.15f, 0}, {0.3f, 115, Ease::OutBack}, {0.9f, 115}, {1, 0}})
      .Pose([](float) {}, [&jack] { jack.SetActive(false); });
  return &toy;
}

Toy* Tent(Object& square, const ToyPlan& plan) {
  Toy& toy = AddToy<Toy>(square, plan);
  toy.toyPlayPos = plan.position + Vec2{0, 0.1f};
  AddPart(toy, plan.name);
  Object& pennant = AddPart(toy, "pennant", {0.4f, 4.56f});
  toy.anim->State("Use", 0.8f)
      .Loop()
      .Stretch(pennant, {{0, {1, 1}}, {0.4f, {0.65f, 1.1f}}, {0.8f, {1, 1}}});
  return &toy;
}

}  // namespace

// A number other than the home square's gives the upper toys, so the caller has to leave out
// squares without toys.
std::vector<Toy*> BuildToys(Object& square, int squareNum) {
  if (squareNum == kHomeSquare) {
    return {
        YarnBall(square, {Toy::kYarnBall, "yarn-ball", {-2.2f, -1.4f}, {kPounce, -0.2f}}),
        Still(square, {Toy::kScratchingPost, "scratching-post", {-11, 1.2f}, {1.35f, -0.15f}}),
        Still(square, {Toy::kCatnipMat, "catnip-mat", {-7.8f, -5.6f}, {0.2f, -0.1f}, kUnderCats}),
        WindUpMouse(square, {Toy::kWindUpMouse, "wind-up-mouse", {8, 0.4f}, {2, -0.2f}}),
        Still(square, {Toy::kDonutBed, "donut-bed", {3.6f, -6.4f}, {0, 0.05f}, kUnderCats}),
        Still(square, {Toy::kFishPillow, "fish-pillow", {8.2f, -5}, {0, 0.1f}, kUnderCats}),
    };
  }
  return {
      Hollow(square, {Toy::kBasket, "basket", {-10.2f, 40}, {0, 0.45f}}),
      Still(square, {Toy::kMilkFountain, "milk-fountain", {-4, 33.8f}, {-1.9f, -0.1f}}),
      RunningWheel(square,
                   {Toy::kRunningWheel, "running-wheel", {-4.6f, 45}, {-1.6f, -1.5f}, 1.2f}),
      JackInTheBox(square, {Toy::kJackInTheBox, "jack-in-the-box", {4, 33.8f}, {2.6f, -0.1f}}),
      Hollow(square, {Toy::kTeacup, "teacup", {10.2f, 40}, {0, 0.5f}}),
      Tent(square, {Toy::kTent, "tent", {4.8f, 45}, {1.2f, -1.4f}, kUnderCats}),
  };
}

}  // namespace tovalin
