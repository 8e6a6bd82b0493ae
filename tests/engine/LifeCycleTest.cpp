/*
 * Runs small scenes under a simulated clock and checks when component callbacks come, what
 * outlives a change of scene, how managers get wired, and how an event copes with listeners that
 * change. Witness components write each callback into a shared diary, which is compared with the
 * expected order. The diary is declared before the game, so notes made while the game is torn down
 * still have somewhere to go.
 */
#include <gmock/gmock.h>

#include "base/Event.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Diary = std::vector<std::string>;

class Witness : public Component {
 public:
  explicit Witness(Diary& diary) : diary_(diary) {}

 private:
  void Note(const char* what) { diary_.push_back(object().name + ' ' + what); }

  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnResume() override { Note("resume"); }

  Diary& diary_;
};

// Creation and start follow createOrder, so "early" with -1 goes before "late" though it was added
// second. The resume round goes in the order of adding instead. "asleep" is inactive and writes
// nothing.
TEST(LifeCycle, CreatesInTheStatedOrderThenStartsThenResumesOnce) {
  Diary diary;
  TestGame game([&](Scene& scene) {
    scene.resumesOnStart = true;
    scene.world().AddChild("late").Add<Witness>(diary);
    scene.world().AddChild("early").Add<Witness>(diary).createOrder = -1;
    scene.world().AddChild("asleep").Add<Witness>(diary).SetActive(false);
  });
  game.Wait(0.1);
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("early create", "late create", "early start",
                                                    "late start", "late resume", "early resume"));

  // The first activation brings the create and start that were put off. The second one adds no
  // entry, because neither callback is repeated.
  Object& asleep = *game.scene().Find("asleep");
  for (const bool active : {true, false, true}) {
    asleep.SetActive(active);
    game.Wait(0.1);
  }
  EXPECT_THAT(diary, ElementsAre("asleep create", "asleep start", "asleep disable"));
}

TEST(LifeCycle, OnlySurvivorsOutliveTheirSceneAndAHeldSceneWaits) {
  Diary diary;
  TestGame game([](Scene&) {});
  const Template witness = [&](Object& root) { root.Add<Witness>(diary); };
  const Handle<Object> mortal = &Instantiate(witness, game.scene().world());
  const Handle<Object> survivor = &Instantiate(witness, game.scene().world());
  // Both notes are there before a frame has passed, so Instantiate itself runs OnCreate. The
  // objects have no name, hence the leading space.
  EXPECT_THAT(diary, ElementsAre(" create", " create"));
  survivor->SurviveSceneLoads();

  Scenes& scenes = game.runtime().scenes();
  scenes.Define("next", [](Scene&) {});
  scenes.LoadHeld("next");
  game.Wait(1);
  EXPECT_TRUE(mortal);

  scenes.AllowActivation();
  game.Wait(0.1);
  EXPECT_EQ(game.scene().name(), "next");
  EXPECT_FALSE(mortal);
  EXPECT_TRUE(survivor);
  // Start notes are in the diary too, so the destroy notes are counted on their own.
  EXPECT_EQ(std::ranges::count(diary, " destroy"), 1);
}

struct Bank : Component {};
struct Teller : Component {
  Bank* bank = nullptr;
  Object* desk = nullptr;
  Object* chair = nullptr;
  REFERENCES(bank, desk, chair);
};

TEST(LifeCycle, FillsInManagersAndNamesWhatIsLeftUnwired) {
  TestGame game([](Scene& scene) {
    // The path is bound before the desk exists, so it must be looked up later. The nameless object
    // between office and desk is left out of the path.
    scene.Bind(scene.Manager<Teller>().desk, "office/desk");
    scene.canvas().AddChild("office").AddChild().AddChild("desk");
    scene.Manager<Bank>();
  });
  EXPECT_EQ(game.Get<Teller>().bank, &game.Get<Bank>());
  EXPECT_EQ(game.Get<Teller>().desk->Path(), "office/desk");
  EXPECT_THAT(game.scene().problems(), ElementsAre(HasSubstr("Teller::chair")));
}

// The first raise gives "13": the second listener is removed before its turn, and the one added
// meanwhile has to wait. The next raise adds "3n".
TEST(Event, ListenersMayChangeWhileItIsRaised) {
  Event<> event;
  std::string heard;
  ListenerId first{};
  ListenerId second{};
  first = event.Add([&] {
    // The lambda goes on using its captures after removing itself, so the event must keep it alive
    // until it returns.
    event.Remove(first);
    event.Remove(second);
    event.Add([&] { heard += 'n'; });
    heard += '1';
  });
  second = event.Add([&] { heard += '2'; });
  event.Add([&] { heard += '3'; });

  event.Raise();
  event.Raise();
  EXPECT_EQ(heard, "133n");
}

}  // namespace
}  // namespace tovalin
