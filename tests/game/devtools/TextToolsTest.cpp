/*
 * Exercises the small text, date, toast and particle tools of the developers. The subset tests
 * work through real files: DeveloperFiles writes the source into the game's folder, RunSubset adds
 * a collector that does its work there, and the result is read back. The version and offset tests
 * call plain functions with tables of input. The toast test replaces the Android side with two
 * fakes that record calls and hold back steps, so that it can run on a desktop.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "base/DateTime.h"
#include "desktop/Services.h"
#include "engine/Object.h"
#include "engine/draw/Particles.h"
#include "engine/ui/TextField.h"
#include "game/devtools/AndroidAarTest.h"
#include "game/devtools/DateTimeOffsetTest.h"
#include "game/devtools/TestSplit.h"
#include "game/devtools/TextSubset.h"
#include "game/devtools/UIParticleTest.h"
#include "platform/AndroidBridge.h"
#include "scenes/tools/Tools.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

namespace fs = std::filesystem;

// The files of the developer tools, as the desktop keeps them.
class DeveloperFiles {
 public:
  // Creates the folder if need be, so a test can write its files before the tool has run. An
  // existing folder is left as it is.
  explicit DeveloperFiles(TestGame& game) : folder_(game.services().folder.File("files")) {
    fs::create_directories(folder_);
  }

  void Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // when Write returns. Earlier content is replaced, and binary mode keeps newlines as they are.
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename());
    }
    // A directory is listed in no particular order, so the names are sorted to be comparable.
    std::ranges::sort(names);
    return names;
  }
  std::optional<std::string> Read(const std::string& name) const {
    std::ifstream file(folder_ / name, std::ios::binary);
    // Tells a file that does not exist from one that is empty, a difference the subset tests rely
    // on.
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

 private:
  fs::path folder_;
};

// The name carries the game's date and time to the second. It fits as long as the collector runs
// in the first second of 2030 on the game's clock, which the short waits here allow.
constexpr const char* kOutput = "subsetted_20300101000000.txt";

// Starts a collector in a game whose files are already there.
void RunSubset(TestGame& game) {
  // The source has to be written before this, as the collector picks it up once it is in the
  // scene.
  game.scene().world().AddChild("subset").Add<TextSubset>();
  game.Wait(0.1);
}

TEST(TextSubset, WritesEachCharacterOnceInOrder) {
  // Pairs of source and expected output. Characters stand in order of first appearance, so "abcab"
  // gives "abc". A missing source still yields a file with a bare newline, while an empty one
  // yields no file.
  const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
      {"abcab", "abc\n"},
      {"가나가😀 😀a", "가나😀 a\n"},  // Characters stay whole, however long their code.
      {std::nullopt, "\n"},
      {"", std::nullopt},
  };
  for (const auto& [source, written] : cases) {
    // A new game for each case, so that no output of the case before is found.
    TestGame game([](Scene&) {});
    const DeveloperFiles files(game);
    if (source) files.Write("subset.txt", *source);
    RunSubset(game);
    EXPECT_EQ(files.Read(kOutput), written) << source.value_or("no source");
  }
}

TEST(TextSubset, WritesNothingOverAnOutputOfThatSecond) {
  TestGame game([](Scene&) {});
  const DeveloperFiles files(game);
  files.Write("subset.txt", "abc");
  RunSubset(game);
  files.Write("subset.txt", "xyz");
  // Two runs of 0.1 s fall in the same second and so share one output name. The second must leave
  // "abc" standing, although the source now says "xyz".
  RunSubset(game);
  EXPECT_EQ(files.Read(kOutput), "abc\n");
  EXPECT_EQ(files.Names(), (std::vector<std::string>{"subset.txt", kOutput}));
}

TEST(TestSplit, ReadsTheFirstNumberOfAVersion) {
  // True goes with 2 and -1, False with 3 and 12, so the line lies between 2 and 3. The 12 shows
  // that numbers are compared, as "12" would sort before "3" as text. Anything that does not begin
  // with a number gives "error".
  const std::pair<const char*, const char*> cases[] = {
      {"", "isNullorEmpty"},  {"3.0.0", "False ::: 3"}, {"2.9", "True ::: 2"},
      {"12", "False ::: 12"}, {"-1.5", "True ::: -1"},  {"v3.0", "error"},
      {".5", "error"},
  };
  for (const auto& [examined, shown] : cases) {
    EXPECT_EQ(TestSplit::Examine(examined), shown) << examined;
  }
}

TEST(DateTimeOffsetTest, ShowsTheOffsetFromUtc) {
  const DateTime utc = DateTime::From({2030, 6, 15, 8, 30, 5}).value();
  // The offset is the local time less UTC: 17:30:05 - 08:30:05 is +09:00. In the second case 210
  // minutes are 3 h 30 min, and the minus sign stands for hours and minutes together.
  EXPECT_EQ(DateTimeOffsetTest::Describe(utc + TimeSpan::Hours(9), utc),
            "2030-06-15 17:30:05 +09:00");
  EXPECT_EQ(DateTimeOffsetTest::Describe(utc - TimeSpan::Minutes(210), utc),
            "2030-06-15 05:00:05 -03:30");
}

// An activity that runs its interface steps when told, and a bridge that records static calls.
class FakeActivity : public AndroidActivity {
 public:
  std::shared_ptr<JavaObject> Call(std::string_view method,
                                   std::span<const JavaValue> /*arguments*/) override {
    // Records the name alone; the arguments are dropped and the caller gets null.
    calls.emplace_back(method);
    return nullptr;
  }
  // Keeps the step for the test to run, so that the time before and after it can be looked at
  // separately.
  void RunOnUiThread(std::function<void()> step) override { steps.push_back(std::move(step)); }

  std::vector<std::string> calls;
  std::vector<std::function<void()>> steps;
};

class FakeBridge : public AndroidBridge {
 public:
  std::shared_ptr<AndroidActivity> CurrentActivity() override { return activity; }
  std::shared_ptr<JavaObject> CallStatic(std::string_view javaClass, std::string_view method,
                                         std::span<const JavaValue> arguments) override {
    made = std::string(javaClass) + "." + std::string(method);
    // The first argument must be this very activity and not merely some object. Otherwise the text
    // gets "(?", which the expected string does not contain.
    made.append(arguments.size() == 3 && std::get<2>(arguments[0]) == activity ? "(activity"
                                                                               : "(?");
    made += ", " + std::get<std::string>(arguments[1]) + ", " +
            std::to_string(std::get<int>(arguments[2])) + ")";
    return toast;
  }

  std::shared_ptr<FakeActivity> activity = std::make_shared<FakeActivity>();
  // A second FakeActivity serves as the toast, since its Call already records the method names.
  std::shared_ptr<FakeActivity> toast = std::make_shared<FakeActivity>();
  std::string made;
};

TEST(AndroidAarTest, ShowsAShortToastFromTheActivitysThread) {
  TestGame game({.scene = kAndroidAarTestScene});
  AndroidAarTest& test = game.Get<AndroidAarTest>();
  EXPECT_EQ(test._pluginInstance, nullptr) << "a desktop has no activity";
  // With no activity the click has to pass without effect; a crash here would fail the test.
  test.ClickToast();

  FakeBridge bridge;
  test.bridge = &bridge;
  // Set by hand, because the component found no activity when the scene was built.
  test._pluginInstance = bridge.activity;
  test.ClickToast();
  EXPECT_EQ(bridge.made, "") << "nothing until the activity's thread runs the step";
  ASSERT_EQ(bridge.activity->steps.size(), 1u);
  bridge.activity->steps[0]();
  bridge.activity->steps.clear();  // The step holds the activity.
  EXPECT_EQ(bridge.made, "android.widget.Toast.makeText(activity, test, 0)");
  EXPECT_EQ(bridge.toast->calls, std::vector<std::string>{"show"});
}

TEST(UIParticleTest, PlaysTheEffectOfTheNumberOrOneAtRandom) {
  TestGame game({.scene = kUIParticleTestScene});
  UIParticleTest& test = game.Get<UIParticleTest>();
  // Lists the positions of the effects that play at the moment.
  const auto playing = [&test] {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < test.particles.size(); ++i) {
      if (test.particles[i]->IsPlaying()) numbers.push_back(static_cast<int>(i));
    }
    return numbers;
  };
  const auto play = [&](std::string_view typed) {
    // Stops what the call before started and waits for it to end, so that the result shows only
    // this call's effect.
    for (Particles* effect : test.particles) effect->Stop();
    game.Wait(3);
    test.ipf->SetText(typed);
    test.PlayParticle();
    return playing();
  };

  EXPECT_EQ(play("1"), std::vector<int>{1});
  EXPECT_EQ(play("two"), std::vector<int>{});
  EXPECT_EQ(play(""), std::vector<int>{});
  // A number that matches no effect starts one at random, so only the count can be expected. Text
  // that is no number, the empty one included, starts none.
  EXPECT_EQ(play("-1").size(), 1u);
  EXPECT_EQ(play("4").size(), 1u);

  // With an empty list there is neither an effect 0 nor one to draw at random, so the call simply
  // has to return.
  test.particles.clear();
  test.ipf->SetText("0");
  test.PlayParticle();
}

}  // namespace
}  // namespace tovalin
