/*
 * Checks coroutines that wait on game time, real time, conditions or frames, and how stopping,
 * freezing and deactivation affect them. One manager component, Actor, owns the routines and
 * appends a letter to a string at each stage. The tests move the clock and compare that string, so
 * it shows both what ran and in which order.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

struct Actor : Component {
  Routine Say(Wait wait, char word) {
    co_await wait;
    said += word;
  }

  Routine Story() {
    said += '<';
    co_await Say(RealTime(1), 'a');
    co_await Say(Until([this] { return cue; }), 'b');
    said += '>';
  }

  // Runs on after stopping itself, up to the next co_await, so 'r' is written but '!' is not. Stop
  // must therefore leave the running body intact until it suspends. The successor is started after
  // the stop, so that current ends up holding the new handle.
  Routine ReplaceItself(int timesLeft) {
    co_await GameTime(1);
    current.Stop();
    if (timesLeft > 0) current = StartRoutine(ReplaceItself(timesLeft - 1));
    said += 'r';
    co_await NextFrame();
    said += '!';
  }

  std::string said;
  RoutineHandle current;
  bool cue = false;
};

class Routines : public testing::Test {
 protected:
  TestGame game{[](Scene& scene) { scene.Manager<Actor>(); }};
  Actor& actor = game.Get<Actor>();
};

TEST_F(Routines, RunAtOnceWhenStartedAndThroughWhatTheyAwait) {
  // Calling the coroutine runs none of its body. StartRoutine runs it at once, up to the first
  // wait.
  Routine story = actor.Story();
  EXPECT_EQ(actor.said, "");
  const RoutineHandle handle = actor.StartRoutine(std::move(story));
  game.Wait(0.95);
  EXPECT_EQ(actor.said, "<");
  game.Wait(5);
  EXPECT_EQ(actor.said, "<a");
  EXPECT_TRUE(handle.IsRunning());

  actor.cue = true;
  game.Wait(0.1);
  EXPECT_EQ(actor.said, "<ab>");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, MayStopAndReplaceThemselves) {
  // The count goes 2, 1, 0, which makes three runs of a second and three letters.
  actor.current = actor.StartRoutine(actor.ReplaceItself(2));
  game.Wait(10);
  EXPECT_EQ(actor.said, "rrr");
}

TEST_F(Routines, OnlyRealTimePassesWhileFrozenOrAway) {
  actor.StartRoutine(actor.Say(GameTime(1), 'g'));
  actor.StartRoutine(actor.Say(RealTime(1), 'r'));
  actor.StartRoutine(actor.Say(RealTime(500), 'R'));
  actor.After(1, [this] { actor.said += 'd'; });

  actor.clock().timeScale = 0;
  game.Wait(2);
  EXPECT_EQ(actor.said, "r");

  actor.clock().timeScale = 1;
  // The 600 seconds away satisfy the real wait of 500 but add nothing to game time. After 0.9
  // seconds the one-second waits are still open; another 0.2 ends them.
  game.Do("away 600\nwait 0.9");
  EXPECT_EQ(actor.said, "rR");
  game.Wait(0.2);
  EXPECT_EQ(actor.said, "rRgd");
}

TEST_F(Routines, EndWithDeactivationWhileDelayedCallsEndOnlyWithTheirOwner) {
  std::string calls;
  actor.StartRoutine(actor.Say(GameTime(1), 'x'));
  actor.After(1, [&] { calls += '1'; });
  actor.After(3, [&] { calls += '3'; });
  // Deactivation ends the routine for good, and activating the actor again does not revive it. The
  // delayed calls keep counting: the first fires while the actor is inactive, and the other is
  // dropped when its owner is destroyed at 2 seconds.
  actor.SetActive(false);
  game.Wait(1.5);
  actor.SetActive(true);
  game.Wait(0.5);
  EXPECT_EQ(actor.said, "");

  actor.object().Destroy();
  game.Wait(5);
  EXPECT_EQ(calls, "1");
}

}  // namespace
}  // namespace tovalin
