/*
 * Plays the tutorial as a new player would and checks that it can be finished under several seeds
 * and after a crash at any of its steps. Newcomer drives the game: Act does one thing for the
 * current step, and PlayTo and Finish repeat it until a goal or a limit in game time is reached.
 * The step is read from the save data each time, so the same player goes on after a crash once the
 * title is passed again. The tests at the end stop at a chosen step and look at bubbles, fingers,
 * listeners and language.
 */
#include "game/progression/tutorial/Tutorial.h"

#include <gmock/gmock.h>

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/Label.h"
#include "engine/ui/Survey.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/letters/LetterWindow.h"
#include "game/progression/outings/OutingManager.h"
#include "game/progression/tutorial/TutoTextBlank.h"
#include "game/village/TotalManager.h"
#include "game/village/development/CtrlWindow.h"
#include "game/village/development/SkillBlank.h"
#include "game/village/development/SkillDataList.h"
#include "game/village/facilities/CtrlParent.h"
#include "game/village/facilities/FacilityIndex.h"
#include "playtest/Peripherals.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using enum TutorialStep;

// Game time in seconds, used both as the limit that the seeded runs must beat and as the default
// patience of PlayTo and Finish.
constexpr double kEightMinutes = 8 * 60;

// A new player who does what the tutorial asks, one step at a time, with taps, holds and waits.
class Newcomer {
 public:
  // Keeps a reference, so the game must outlive the player. Objects inside the game are looked up
  // at each use and not stored, which is what lets a player carry on after Crash.
  explicit Newcomer(TestGame& game) : game_(game) {}

  TutorialStep Step() { return game_.Get<GameSaveLoad>().data.tutoNum; }
  bool BoxShown() { return game_.Get<Tutorial>().tutoUI->object().IsActive(); }
  // The last step alone is not the end, since a box can still be open when the record already says
  // Finished.
  bool Done() { return Step() == Finished && !BoxShown(); }

  void PassTitle() { game_.Do("include play/steps/pass-title.play"); }

  // Does what the step asks for, or waits a little for the game.
  void Act() {
    // An open box is answered before anything else. Steps without a case of their own, such as
    // Welcome and OutingCollected, move on through this or through the wait at the end.
    if (BoxShown()) return Do("tap tutorial/box/ok");
    switch (Step()) {
      case BuildFirst:
      case BuildSecond:
        return Do("tap hud/build\ntap new-facility/build");
      case QuickLevelUp:
        return Do("tap hud/level-up");
      case CollectLetter:
        return Do("tap free-letter\ntap free-letter/collect");
      case OpenCatWindow:
        return Do("tap hud/cats");
      case MeetRareCat:
        return Do("tap kind-0/rare\ntap rare-cat/close");
      case InviteCat:
        return Do("tap kind-0/invite");
      case TapBubble:
        return Do("tap bubble");
      case CollectOuting:
        // The presents take time to be ready, so until then the player lets a second pass and Act
        // is called again.
        if (!game_.Get<OutingManager>().CheckOutingIncome()) return Do("wait 1");
        return Do("tap outing-box\ntap outing/presents/collect");
      case OpenForGrade:
      case OpenForStar:
        return OpenPool();
      case TakeGrade:
        return Upgrade(DevTrack::Grade, "tap facility/grade\nwait 1.5");
      case TakeStar:
        return Upgrade(DevTrack::Stars, "tap facility/stars\nwait 3");
      default:
        return Do("wait 1");
    }
  }

  // Plays on until the step is reached, or fails the test after so many seconds of game time.
  void PlayTo(TutorialStep step, double seconds = kEightMinutes) {
    // The step is tested for equality and between calls to Act, so one that comes and goes within
    // a single Act is missed and the time runs out. If the step is already there, nothing is
    // played. ASSERT_EQ leaves just this method, so the calling test goes on after a failure.
    const double end = Now() + seconds;
    while (Step() != step && Now() < end) Act();
    ASSERT_EQ(Step(), step) << "after " << seconds << " s";
  }

  void Finish(double seconds = kEightMinutes) {
    const double end = Now() + seconds;
    while (!Done() && Now() < end) Act();
    ASSERT_TRUE(Done()) << "stuck at step " << static_cast<int>(Step());
  }

  // The game's clock and not the machine's, so the limits do not depend on how fast the tests run.
  double Now() { return game_.clock().RealSeconds(); }

 private:
  void Do(std::string_view commands) { game_.Do(commands); }

  CtrlWindow& Window() { return game_.Get<CtrlWindow>(); }

  void OpenPool() {
    // The sign is tapped just when the window is closed. The wait comes either way, so game time
    // moves on and the loops of PlayTo and Finish can reach their limit.
    if (!Window().window->IsActive()) Do("tap pool-sign");
    Do("wait 0.5");
  }

  // Does one of three things at each call: opens the window, takes the upgrade if its button is
  // enabled, or holds the level button and waits before another try. The loop that calls Act
  // brings it back until the step changes.
  void Upgrade(int track, std::string_view tap) {
    if (!Window().window->IsActive()) return OpenPool();
    if (Window().skillList[track]->levelUpBtn->interactable) return Do(tap);
    Do("hold facility/level 3\nwait 5");
  }

  TestGame& game_;
};

// The steps in the order a player meets them.
constexpr TutorialStep kSteps[] = {Welcome,       BuildFirst,      FirstBuilt,  QuickLevelUp,
                                   CollectLetter, OpenCatWindow,   MeetRareCat, InviteCat,
                                   CatArrived,    TapBubble,       AwaitOuting, FollowCat,
                                   CollectOuting, OutingCollected, BuildSecond, OpenForGrade,
                                   TakeGrade,     OpenForStar,     TakeStar};

class TutorialBySeed : public testing::TestWithParam<std::uint64_t> {};

TEST_P(TutorialBySeed, ANewPlayerFinishesItInEightMinutes) {
  TestGame game({}, {.seed = GetParam()});
  Newcomer player(game);
  // Taken before the title, so the eight minutes checked below include it. The limit in Finish
  // starts afterwards and is thus a little looser.
  const double start = player.Now();
  player.PassTitle();
  player.Finish();
  EXPECT_LT(player.Now() - start, kEightMinutes);
  EXPECT_EQ(game.Get<GameSaveLoad>().data.devCnt, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialBySeed, testing::Values(1, 2, 3, 17, 9001));

struct Kill {
  TutorialStep step;
  double after;  // Seconds in the step: none leaves the record one step behind.
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of Kill.
// Without it a failure would show the parameter as raw bytes.
void PrintTo(const Kill& kill, std::ostream* out) {
  *out << "step " << static_cast<int>(kill.step) << " after " << kill.after << " s";
}

class TutorialKilled : public testing::TestWithParam<Kill> {};

TEST_P(TutorialKilled, CanStillBeFinished) {
  TestGame game;
  Newcomer player(game);
  player.PassTitle();
  player.PlayTo(GetParam().step);
  // std::to_string writes six decimals, so 12 becomes "wait 12.000000".
  game.Do("wait " + std::to_string(GetParam().after));
  game.Crash();
  player.PassTitle();
  // Gets a fresh eight minutes, whatever was used up before the crash.
  player.Finish();
}

// Two kills for each of the 19 steps, one on reaching it and one 12 seconds later when the record
// has caught up, and one more at the end make 39 in all.
std::vector<Kill> Kills() {
  std::vector<Kill> kills;
  for (const TutorialStep step : kSteps) {
    kills.push_back({step, 0});
    kills.push_back({step, 12});
  }
  kills.push_back({Finished, 0});  // Just after the star.
  return kills;
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, TutorialKilled, testing::ValuesIn(Kills()),
                         [](const auto& info) {
                           // GoogleTest allows just letters, digits and underscores in these
                           // names, so a minus sign is spelled out: step -1 after 12 seconds would
                           // become "minus1_after12".
                           const int step = static_cast<int>(info.param.step);
                           return (step < 0 ? "minus" + std::to_string(-step)
                                            : std::to_string(step)) +
                                  "_after" + std::to_string(static_cast<int>(info.param.after));
                         });

// An empty parameter stands for the run that is never killed, which the other runs are compared
// with.
class TutorialKilledLate : public testing::TestWithParam<std::optional<Kill>> {};

// The golden letter comes after the tutorial whatever step a late kill left in the record, as it
// does in a run that is never killed.
TEST_P(TutorialKilledLate, StillBringsTheGoldenLetter) {
  TestGame game;
  Newcomer player(game);
  player.PassTitle();
  if (const std::optional<Kill> kill = GetParam()) {
    player.PlayTo(kill->step);
    game.Do("wait " + std::to_string(kill->after));
    game.Crash();
    player.PassTitle();
  }
  player.Finish();
  // The letters come to the right of the pool.
  game.Do("wait 600\ndrag 400 480 100 480\ntap ad-letter");
  // The tap opens the letter, so the active panel proves that the letter had come.
  EXPECT_TRUE(
      game.Get<LetterWindow>().letterWinList[static_cast<int>(LetterPanel::Ad)]->IsActive());
}

INSTANTIATE_TEST_SUITE_P(AtTheLastSteps, TutorialKilledLate,
                         testing::Values(std::nullopt, Kill{TakeGrade, 0}, Kill{TakeGrade, 12},
                                         Kill{OpenForStar, 0}, Kill{OpenForStar, 12},
                                         Kill{TakeStar, 0}, Kill{TakeStar, 12}, Kill{Finished, 0}),
                         [](const auto& info) {
                           if (!info.param) return std::string("never");
                           return std::to_string(static_cast<int>(info.param->step)) + "_after" +
                                  std::to_string(static_cast<int>(info.param->after));
                         });

// Whether a corner of the rectangle lies under something that is not part of `object`.
bool IsCovered(const HitMap& map, const Rect& rect, const Object& object) {
  // Looks a little inside each corner, at 5% and 95% of the width and height, so something that
  // merely touches the edge does not count.
  for (const Vec2 share : {Vec2{0.05f, 0.05f}, {0.95f, 0.05f}, {0.05f, 0.95f}, {0.95f, 0.95f}}) {
    const Object* part = map.At(rect.At(share));
    if (!part) continue;
    while (part && part != &object) part = part->parent();
    // The climb through the parents ended without meeting the object, so what lies on top there
    // belongs to something else.
    if (!part) return true;
  }
  return false;
}

TEST(Tutorial, AResumeAtTheStarBringsThePoolIntoView) {
  TestGame game;
  Newcomer player(game);
  player.PassTitle();
  player.PlayTo(TakeStar);
  game.Do("wait 12");  // The record holds the step.
  game.Crash();
  player.PassTitle();
  // Makes sure the resume really starts at the star. One step earlier, the checks below would be
  // about another bubble.
  ASSERT_EQ(player.Step(), TakeStar);
  game.Do("wait 1");

  const Vec2 pool = game.Get<TotalManager>().devCtrlList[facility::kPool]->WorldPosition();
  const Json camera = *game.Do("state").Find("camera");
  EXPECT_NEAR(camera.Find("x")->Number().value(), pool.x, 1e-3);
  EXPECT_NEAR(camera.Find("y")->Number().value(), pool.y, 1e-3);
  EXPECT_EQ(camera.Find("size")->Number(), 20);

  // The bubble over the pool is wholly in sight, and the finger points where a tap reaches it.
  const Tutorial& tuto = game.Get<Tutorial>();
  const TutoTextBlank& bubble = *tuto.tutoBlank[8];
  const Survey survey = Survey::Take();
  const HitMap map;
  // The label is looked up by the words it shows, and its rectangle on screen is used for the
  // checks that follow.
  const auto said = std::ranges::find(survey.labels, bubble.text->text(), &Survey::Text::text);
  ASSERT_NE(said, survey.labels.end()) << "the bubble is out of sight";
  // Cutting the rectangle to the screen changes nothing only if it lies wholly inside.
  EXPECT_TRUE(HitMap::Screen().Intersection(said->rect) == said->rect);
  EXPECT_FALSE(IsCovered(map, said->rect, bubble.object()));

  const Object& finger = *tuto.fingerList[6];
  // The finger and its first child must both be active, as an active parent alone could leave the
  // picture hidden.
  ASSERT_TRUE(finger.IsActive() && finger.children().front()->IsActive());
  const Vec2 tip = finger.ScreenPosition();
  // The tip must lie on the pool sign, and the hit map must have nothing at that point, or the tap
  // would go to what lies above the sign.
  EXPECT_TRUE(std::ranges::any_of(survey.targets,
                                  [&](const Survey::Target& target) {
                                    return target.name == "world-ui/pool-sign" &&
                                           target.rect.Contains(tip) && !map.At(tip);
                                  }))
      << "the finger points at (" << tip.x << ", " << tip.y << ")";
}

TEST(Tutorial, OpeningTheFacilityWindowAgainAddsNoSecondListener) {
  TestGame game;
  Newcomer player(game);
  player.PassTitle();
  player.PlayTo(TakeGrade);
  Tutorial& tuto = game.Get<Tutorial>();
  // Counted while the window is open for this step, so the listeners of the step are already in.
  // Opening it again must leave both numbers as they are.
  const int grades = tuto.skill1Btn->onClick.Count();
  const int closes = tuto.ctrlXBtn->onClick.Count();

  game.Do("tap facility/close");
  // Closing the window brings back the bubble and finger that point to the pool. Opening it swaps
  // them for the pair inside the window, so the two pairs are not seen together.
  EXPECT_TRUE(tuto.tutoBlank[8]->IsActive() && tuto.fingerList[6]->IsActive());
  EXPECT_EQ(tuto.tutoBlank[8]->text->text(), "Tap the Pool to open its window.");
  game.Do("tap pool-sign");
  EXPECT_FALSE(tuto.tutoBlank[8]->IsActive() || tuto.fingerList[6]->IsActive());
  EXPECT_TRUE(tuto.tutoBlank[9]->IsActive() && tuto.fingerList[7]->IsActive());
  EXPECT_EQ(tuto.skill1Btn->onClick.Count(), grades);
  EXPECT_EQ(tuto.ctrlXBtn->onClick.Count(), closes);
}

TEST(Tutorial, AChangeOfLanguageShowsTheBoxAgainInTheNewOne) {
  TestGame game;
  Newcomer player(game);
  player.PassTitle();
  player.PlayTo(OutingCollected);
  Tutorial& tuto = game.Get<Tutorial>();
  // Hidden first, so that a box on screen afterwards can only have been brought back by the change
  // of language.
  tuto.HideTextUI();
  game.Get<StringManager>().ChangeLang(Language::language_Germany);
  EXPECT_TRUE(player.BoxShown());
  EXPECT_THAT(tuto.tutoUIText->text(), testing::StartsWith("Katzen bringen Geschenke"));
  // The box shown again must still work: its button moves the tutorial on to the next step.
  game.Do("tap tutorial/box/ok");
  EXPECT_EQ(player.Step(), BuildSecond);
}

TEST(Tutorial, WithItsSwitchOffANewGameHasTheWholeInterface) {
  // Turns the tutorial off through the settings, before the game starts. The taps that follow
  // reach the missions and the cats without playing any step.
  TestGame game({.settingsJson = R"({"switches": {"tutoTest": false}})"});
  game.Do("include play/steps/pass-title.play\ntap hud/missions\ntap mission/close");
  // The letters come as after a tutorial.
  game.Do("wait 30\ntap free-letter\ntap free-letter/collect\ntap hud/cats");
  // The record says Finished though no step was played, so code that waits for the end of the
  // tutorial goes ahead.
  EXPECT_EQ(game.Get<GameSaveLoad>().data.tutoNum, Finished);
  EXPECT_FALSE(game.Get<Tutorial>().tutoUI->object().IsActive());
}

}  // namespace
}  // namespace tovalin
