/*
 * Checks movement over time, from bare easing curves through tweens and sequences to an animator's
 * states. The tests share one object that starts at (0, 10), let the game clock run, and then read
 * the object's position, its opacity or a callback's counter. Expected values come from linear
 * easing, so they can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

class Motion : public testing::Test {
 protected:
  TestGame game{[](Scene&) {}};
  Object& thing = game.scene().world().AddChild("thing", {0, 10});
};

// A step of 0.001 in time may change the result by at most 0.02. Step is skipped because a jump is
// its whole point, and OutBounce must stay the last ease for the loop to reach the others.
TEST_F(Motion, EveryEaseRunsFromNothingToAllWithoutALeap) {
  for (int number = 0; number <= static_cast<int>(Ease::OutBounce); ++number) {
    const auto ease = static_cast<Ease>(number);
    if (ease == Ease::Step) continue;
    for (float t = 0; t < 1; t += 0.001f) {
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << number << " at " << t;
    }
  }
}

TEST_F(Motion, ASequencePlaysItsPartsInTurnLapAfterLap) {
  Tween::Sequence(thing)
      .Append(Tween::MoveLocalY(thing, 20, 1).With(Ease::Linear))
      .Append(Tween::MoveLocalY(thing, 10, 2).With(Ease::Linear))
      .Join(Tween::Fade(thing, 0, 1).With(Ease::Linear))
      .Loop();
  // A lap takes 3 seconds, as the fade runs beside the second move. The checks fall at 0.5, 1.5,
  // 3.5 and 4.5 seconds. At 4.5 the fall from 20 is half a second old, giving 17.5, and the fade
  // has begun afresh.
  for (const auto& [seconds, y] : {std::pair{0.5, 15.0}, {1, 17.5}, {2, 15}, {1, 17.5}}) {
    game.Wait(seconds);
    EXPECT_NEAR(thing.position.y, y, 0.01);
  }
  EXPECT_NEAR(thing.opacity, 0.5, 0.01);
}

TEST_F(Motion, ATweenCanRunAgainAfterItsEndAndDiesWithItsTarget) {
  float value = 0;
  int ends = 0;
  // Relative makes the end 5 + 100 = 105, and SpeedBased makes 50 a speed, so the rise takes 2
  // seconds.
  Tween rise = Tween::Value(thing, 5, 100, 50, [&](float v) { value = v; });
  rise.Relative().SpeedBased().With(Ease::Linear).OnComplete([&] { ++ends; });
  game.Wait(3);
  EXPECT_EQ(value, 105);

  // The speed setting survives Retarget: 5 a second gives 5 after one second. With 5 read as a
  // duration it would be 2.
  rise.Retarget(0, 10, 5).Restart();
  game.Wait(1);
  EXPECT_NEAR(value, 5, 0.01);
  thing.Destroy();
  game.Wait(3);
  EXPECT_EQ(ends, 1);
}

TEST_F(Motion, AnAnimatorFiresItsEventsUndrawnAndPutsThingsBack) {
  int creaks = 0;
  auto& door = thing.Add<Animator>();
  door.State("Shut");
  door.State("Opening", 1).At(0.5f, [&] { ++creaks; }).Then("Open");
  door.State("Open", 2).Loop().Move(thing, {{0, {}}, {2, {4, 0}, Ease::Linear}});
  door.State("Dark", 0, /*layer=*/1);
  door.State("Lit", 0, /*layer=*/1);
  door.When("Visitor", true, "Opening", "Shut").When("Visitor", false, "Shut");
  door.OnTrigger("Light", "Lit");

  door.SetBool("Visitor", true);
  door.SetTrigger("Light");
  game.Wait(4);
  // Open began at 1 second and is 3 seconds in, halfway through its second lap, so x is 2. Playing
  // the state that already runs must not rewind it.
  door.Play("Open");
  game.runtime().Pose();
  EXPECT_EQ(creaks, 1);
  EXPECT_NEAR(thing.position.x, 2, 0.1);

  door.SetBool("Visitor", false);
  EXPECT_EQ(thing.position, Vec2(0, 10));
  EXPECT_EQ(door.CurrentState(0), "Shut");
  EXPECT_EQ(door.CurrentState(1), "Lit");

  // Switching the object off and on puts the layer back in its first state.
  thing.SetActive(false);
  thing.SetActive(true);
  EXPECT_EQ(door.CurrentState(1), "Dark");
}

}  // namespace
}  // namespace tovalin
