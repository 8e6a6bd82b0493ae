/*
 * Pins down the behaviour of the small base classes that the rest of the game builds on:
 * singletons, null checks, font sizing, field numbering, drag distance, CSV parsing and the
 * stopwatch. Tests that need a running engine start a game with an empty or tiny scene, and the
 * others call plain functions. The singleton tests depend on the life of the game, as quitting,
 * restarting and loading a scene each change or keep the instance.
 */
#include <gmock/gmock.h>

#include "engine/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "game/foundation/base/CSVReader.h"
#include "game/foundation/base/Debug.h"
#include "game/foundation/base/InterfaceTools.h"
#include "game/foundation/base/SimpleExtended.h"
#include "game/foundation/base/SingletonComponent.h"
#include "game/foundation/base/ZUVEnumTool.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using namespace SimpleExtended;

class Lighthouse : public SingletonComponent<Lighthouse> {};

void BuildNothing(Scene&) {}

TEST(SingletonComponentTest, TheFirstWinsUntilTheGameQuits) {
  TestGame game([](Scene& scene) {
    for (const char* name : {"first", "second"}) scene.world().AddChild(name).Add<Lighthouse>();
  });
  EXPECT_EQ(Lighthouse::Instance()->object().name, "first");
  // The second object stays in the scene and only its component is gone.
  EXPECT_EQ(game.scene().Find("second")->Get<Lighthouse>(), nullptr);

  game.Quit();
  EXPECT_EQ(Lighthouse::Instance(), nullptr);
  // Even the forced call creates nothing once the game has quit.
  EXPECT_EQ(Lighthouse::InstanceForced(), nullptr);
  game.Restart();
  EXPECT_NE(Lighthouse::Instance(), nullptr);
}

TEST(SingletonComponentTest, AForcedInstanceSurvivesSceneLoads) {
  TestGame game(BuildNothing);
  EXPECT_EQ(Lighthouse::Instance(), nullptr);
  // No Lighthouse is in the scene, so this call makes one. The same pointer must come back after
  // the load below.
  const Lighthouse* forced = Lighthouse::InstanceForced();
  game.runtime().scenes().Load("test");
  game.Wait(1);
  ASSERT_EQ(Lighthouse::Instance(), forced);
  EXPECT_THAT(forced->object().name, testing::EndsWith("Lighthouse"));
}

TEST(SimpleExtendedTest, ArrivingIsBeingWithinAThousandth) {
  EXPECT_TRUE(IsOnTheSamePosition({0, 0}, {0.001f, 0}));
  EXPECT_FALSE(IsOnTheSamePosition({0, 0}, {0, 0.0011f}));
}

TEST(SimpleExtendedTest, ADestroyedObjectIsNullButNotReallyNull) {
  TestGame game(BuildNothing);
  const Handle<Object> handle = &game.scene().world().AddChild();
  handle->Destroy();
  // Lets the destruction take effect. The handle then counts as null, yet can still be told from
  // one that never held an object.
  game.RunFrame();
  EXPECT_TRUE(IsNull(handle));
  EXPECT_FALSE(IsRealNull(handle));
}

TEST(SimpleExtendedTest, TheAutomaticFontSizeStaysWithinItsBounds) {
  TestGame game(BuildNothing);
  auto& label = game.scene().canvas().AddChild().Add<Label>();
  label.width = 200;
  label.height = 80;
  // The bounds are 40 + 10 and 40 - 10: a short text grows to 50, and one that is too long stops
  // at 30.
  EXPECT_EQ(SetTextAndGetAutoFontSize(label, "Hi", 40, 10), 50);
  EXPECT_EQ(SetTextAndGetAutoFontSize(label, "Far too long to fit in here", 40, 10), 30);
}

TEST(ZUVEnumToolTest, OtherFieldsKeepTheirPlaceAndTheirValue) {
  int first = -1;
  std::string second = "text";
  int third = -1;
  ZUVEnumTool::BuildStaticIntField(first, second, third);
  // The string keeps its value but still takes up place 1, so the third field gets 2.
  EXPECT_EQ(std::tie(first, second, third), std::tuple(0, "text", 2));
}

TEST(DragThresholdCtrlTest, HalfACentimetreBeginsADrag) {
  // 0.5 cm at 326 pixels per inch is 0.5 / 2.54 * 326 = 64.2, cut to 64.
  EXPECT_EQ(DragThresholdCtrl::PixelsIn(0.5f, 326), 64);
  EXPECT_EQ(TestGame().runtime().events().dragThreshold, 31);
}

TEST(CSVReaderTest, GuessesTypesAndSkipsLinesWithoutAFirstCell) {
  using Record = CSVReader::Record;
  // Four kinds of line break are mixed here. A quoted comma stays in its cell, a backslash is
  // dropped, the surplus cell has no column to go to, and the short line gets no "b" at all.
  EXPECT_THAT(CSVReader::Parse("a,b\r\n1,\"x,y\"\n\r,skipped\r2.5,b\\ack,surplus\nshort"),
              testing::ElementsAre(Record{{"a", 1}, {"b", "x,y"}},
                                   Record{{"a", 2.5f}, {"b", "back"}}, Record{{"a", "short"}}));
  EXPECT_TRUE(CSVReader::Parse("a,b").empty());
}

TEST(DebugTest, TheStopwatchCountsOnlyWhileItRuns) {
  TestGame game(BuildNothing);
  testing::internal::CaptureStderr();
  // Stopping a watch that never ran only logs a remark, and the start after it still counts from
  // 0.
  Debug::StopWatch();
  Debug::StartWatch();
  game.Wait(2);
  Debug::StopWatch();
  // These 5 s fall between stop and restart. The restart reports the earlier 2000 ms and begins
  // again at zero, so the last stop shows 1000 ms.
  game.Wait(5);
  Debug::RestartWatch();
  game.Wait(1);
  Debug::StopWatch();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::ContainsRegex("first!.*start:: sw - 0ms.*stop:: sw - 2000ms.*"
                                     "before. 2000ms.*stop:: sw - 1000ms"));
}

}  // namespace

}  // namespace tovalin
