/*
 * Drives the village camera with taps, drags, the wheel and pinches given as script lines, and
 * checks where the view ends up and what a tap reaches. The fixture gets past the title, then
 * stops the village's routines and hides the cats, so that only what a test puts there can catch a
 * tap. World points are turned into driver pixels from the current view, so a point has to be on
 * screen before it is tapped. The title and the reach of the whole village are tested in games of
 * their own.
 */
#include "engine/Camera.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/Collider.h"
#include "engine/ui/Survey.h"

#include "game/foundation/money/MoneyPop.h"
#include "game/foundation/money/MoneyPopManager.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/village/TotalManager.h"
#include "game/village/ambient/Wiping.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/camera/Tags.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/development/CtrlWindow.h"
#include "game/village/facilities/CtrlParent.h"
#include "game/village/squares/SquareCtrl.h"
#include "game/village/toys/Toy.h"
#include "scenes/village/Map.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

class VillageCamera : public testing::Test {
 protected:
  void SetUp() override {
    game.Do("restore fixtures/early.json\nwait 0.1\ntap 270 300\nwait 2");
    cam = &game.Get<CameraZoomMove>();
    // Routines are stopped before the cats are hidden, so that the manager does not go on
    // directing them during a test.
    cam->tm->StopRoutines();
    for (CatCtrl* cat : cam->tm->catList) cat->SetActive(false);
  }

  Vec2 Position() const { return cam->WorldPosition(); }
  float Size() const { return cam->mainCam->size; }

  // A point of the world as the driver names it.
  std::string Pixel(Vec2 point) const {
    const Vec2 pixel = cam->mainCam->WorldToScreen(point);
    // The driver counts y from the top and the camera from the bottom, hence the subtraction from
    // the height. The casts drop fractions of a pixel.
    return " " + std::to_string(static_cast<int>(pixel.x)) + " " +
           std::to_string(static_cast<int>(cam->mainCam->PixelSize().height - pixel.y));
  }
  void Tap(Vec2 point) { game.Do("tap" + Pixel(point) + "\nwait 0.1"); }

  TestGame game;
  CameraZoomMove* cam = nullptr;
};

TEST(Title, HoldsTheCameraUntilTheFirstTapAndShowsTheLanguagesLogo) {
  // Simplified Chinese has no logo of its own here and is expected to show the Latin one.
  for (const auto& [language, logo] :
       {std::pair{"ko", "korean"}, {"ja", "japanese"}, {"ru", "russian"}, {"zh-Hans", "latin"}}) {
    TestGame game({.settingsJson = R"({"switches": {"tutoTest": false}})", .language = language});
    const Object& title = *game.scene().Find("title");
    EXPECT_TRUE(title.Find(logo)->IsActive()) << language;
    // The same three notches are tried twice: under the title the size stays 20, and after the tap
    // it goes to 17, one unit a notch.
    game.Do("wheel 3\nexpect camera.size 20\nexpect camera.y 24");
    game.Do("tap 270 300\nwait 1.5\nexpect camera.y 7\nwheel 3\nexpect camera.size 17");
    EXPECT_FALSE(title.IsActive());
  }
}

TEST_F(VillageCamera, WheelAndPinchZoomWithinLimitsAndADragKeepsTheViewOnTheMap) {
  // Turning the wheel up zooms in. Both turns ask for more than the range allows, so they show its
  // ends, 12 and 30.
  game.Do("wheel 20\nexpect camera.size 12\nwheel -30\nexpect camera.size 30\npinch 200");
  EXPECT_NEAR(Size(), 28, 0.2);

  const Vec2 before = Position();
  game.Do("drag 200 400 200 420");
  EXPECT_EQ(Position(), before) << "less than half a centimetre";
  game.Do("drag 200 300 200 600");
  // Of the 300 pixels dragged only 260 are expected to count, as the start of a drag is used up in
  // telling it from a tap. At size 28 that makes about 15.2 units.
  EXPECT_NEAR(Position().y - before.y, 260 * Size() / 480, 1);

  // Dragging right and down moves the view left and up. Five long drags ask for more than the map
  // has, so the view must stop with its edges on the map's.
  for (int i = 0; i < 5; ++i) game.Do("drag 120 250 460 700");
  const Rect view = cam->mainCam->VisibleArea();
  EXPECT_NEAR(view.min.x, map::kBounds.min.x, 0.01);
  EXPECT_NEAR(view.max.y, map::kBounds.max.y, 0.01);
}

// What stays in its place and takes taps in the world, and is switched on, with its path: all but
// the cats and their bubbles.
void CollectTappable(const Object& object, const std::string& path, std::set<std::string>& found) {
  // Returning here leaves out the children as well, so nothing below a hidden object, a cat or a
  // bubble is collected.
  if (!object.IsActive() || object.Get<CatCtrl>() || object.tag == tag::kBubble) return;
  // A nameless object adds no part and no slash: under "a" it is still "a". The result has to
  // match the names that Survey gives, since the two sets are compared by name.
  const std::string name =
      path.empty() || object.name.empty() ? path + object.name : path + "/" + object.name;
  const Collider* collider = object.Get<Collider>();
  if (collider && (collider->layer & Collider::kTappable) != 0) found.insert(name);
  for (const auto& child : object.children()) CollectTappable(*child, name, found);
}

// Zoomed out and dragged from corner to corner, the whole village passes under the finger: every
// facility, letter, the outing box and the dusty cat can be tapped somewhere, clear of the
// interface, and every toy comes into sight.
TEST(VillageReach, EverythingThatTakesTapsCanBeDraggedIntoReach) {
  TestGame game;
  game.Do("include play/steps/enter-full-village.play\nwheel -20");
  std::set<std::string> tappable;
  for (const auto& child : game.scene().world().children()) CollectTappable(*child, "", tappable);
  // Without this check an empty set would let the final loop pass with nothing tested.
  ASSERT_GE(tappable.size(), facility::kCount + 4u);
  std::set<const Toy*> toys;
  for (const SquareCtrl* square : game.Get<TotalManager>().squareCtrl) {
    for (const Toy* toy : square->toyList) {
      if (toy->IsActive()) toys.insert(toy);
    }
  }
  ASSERT_EQ(toys.size(), 2u * SquareCtrl::kToySlots);

  std::set<std::string> reached;
  std::set<const Toy*> seen;
  const Camera& camera = game.scene().camera();
  const auto look = [&] {
    for (const Survey::Target& target : Survey::Take().targets)
      if (target.enabled && target.isCollider) reached.insert(target.name);
    // The view is shrunk by three units, so a toy that only peeps in at the edge does not count as
    // seen.
    const Rect view = camera.VisibleArea().Grown(-3);
    for (const Toy* toy : toys)
      if (view.Contains(toy->WorldPosition())) seen.insert(toy);
  };
  // The sweep starts from the upper left corner, wherever the camera was before.
  for (int i = 0; i < 6; ++i) game.Do("drag 100 100 440 860\nwait 0.3");
  for (int row = 0; row < 5; ++row) {
    // The view goes right on even rows and left on odd ones, so each row begins where the last one
    // ended. With one look before the drags and one after each, five rows give 15 looks.
    const std::string across = row % 2 ? "drag 150 480 450 480" : "drag 450 480 150 480";
    look();
    for (int column = 0; column < 2; ++column) {
      game.Do(across + "\nwait 0.3");
      look();
    }
    game.Do("drag 270 700 270 300\nwait 0.3");
  }
  for (const std::string& name : tappable) EXPECT_TRUE(reached.contains(name)) << name;
  for (const Toy* toy : toys) EXPECT_TRUE(seen.contains(toy)) << toy->toyID;
}

TEST_F(VillageCamera, ADragThatBeginsOnTheInterfaceMovesNothing) {
  const Vec2 before = Position();
  // At 500 pixels this drag is far too long to be taken for a tap, so only its starting point can
  // keep the view still.
  game.Do("drag 200 900 200 400");
  EXPECT_EQ(Position(), before);
}

TEST_F(VillageCamera, ATapTakesABubbleRatherThanTheFacilityUnderIt) {
  const Vec2 pool = cam->tm->devCtrlList[facility::kPool]->WorldPosition();
  // A bubble floats above the point it is made for, so this spot belongs to both the bubble and
  // the pool.
  const Vec2 bubble = pool + Vec2{0, 3};
  cam->mpm->MakeMoneyPop(pool);
  const MoneyPop& pop = *cam->mpm->popList.front();
  Tap(bubble);
  EXPECT_FALSE(pop.isOn);
  EXPECT_FALSE(cam->isCtrling);

  // With the bubble gone, the same tap falls through to the pool, which takes hold of the camera
  // and zooms to the nearest size.
  Tap(bubble);
  EXPECT_TRUE(cam->isCtrling);
  EXPECT_EQ(Size(), 12);
  cam->mpm->MakeMoneyPop(pool);
  Tap(bubble);
  EXPECT_FALSE(pop.isOn) << "bubbles can be collected while the window holds the camera";
}

TEST_F(VillageCamera, TheTutorialLetsOnlyThePoolBeOpened) {
  cam->tm->gsl->data.tutoNum = TutorialStep::Farewell;
  // The pool comes last because opening it holds the camera, which would spoil the check on the
  // sauna.
  for (const int index : {facility::kSauna, facility::kPool}) {
    const Vec2 place = cam->tm->devCtrlList[index]->WorldPosition();
    cam->MoveScreenWherever(place);
    Tap(place);
    EXPECT_EQ(cam->isCtrling, index == facility::kPool);
  }
}

TEST_F(VillageCamera, WhileCapturingATapFollowsACatAndTouchesNothingElse) {
  CatCtrl& cat = *cam->tm->catList.front();
  cat.SetActive(true);
  cat.SetEnabled(false);
  cat.PlaceAt({1, 2});
  // Made at y 0, the bubble floats at about y 3, just where the cat is tapped. The tap could take
  // either, and the bubble must stay on.
  cam->mpm->MakeMoneyPop({1, 0});
  cam->capturing = true;
  Tap({1, 3});
  EXPECT_TRUE(cam->mpm->popList.front()->isOn);
  cat.PlaceAt({4, -9});
  game.RunFrame();
  EXPECT_EQ(Position(), Vec2(4, -9));
}

TEST_F(VillageCamera, FlightsLockTheViewAndHandItBackAtTheirEnd) {
  // A size of 40 is past the limit, so the flight ends at 30. The wheel is turned on the way and
  // must not change that.
  cam->MoveTowardTween({3, 3}, 40, 1, /*lock=*/true, /*uiOff=*/false);
  game.Do("wheel 5");
  EXPECT_TRUE(cam->movingFix);
  game.Do("wait 1\nexpect camera.size 30\nexpect camera.x 3");
  EXPECT_FALSE(cam->movingFix);

  // Ten steps get there, and leave the zoom unfinished.
  cam->StartRoutine(cam->MoveToward({3, 3.99f}, 12, 5, /*lock=*/true, /*uiOff=*/true));
  // The size has come down by 5 of the 18 units asked for: the routine ends, and unlocks the view,
  // once the place is reached, whatever the zoom.
  game.Do("wait 1\nexpect camera.size 25");
  EXPECT_FALSE(cam->movingFix);
}

// The view is free, as a player has it: a rub must not pan it, or the towel's strokes would be
// lost; once the cat is clean, a drag over it pans again.
TEST_F(VillageCamera, TheDustyCatIsRubbedCleanAndThenTappedToSleep) {
  auto& wiping = game.Get<Wiping>();
  const Vec2 cat = wiping.WorldPosition() + Vec2{0, 1};
  cam->MoveScreenWherever(cat);
  const Vec2 view = Position();
  // The pixels are worked out once, for this view. They stay right for the later rubs only because
  // the rubs leave the view where it is.
  const std::string rub = "drag" + Pixel(cat) + Pixel(cat + Vec2{9, 0}) + "\nwait 1";
  game.Do(rub);
  EXPECT_EQ(Position(), view);
  EXPECT_EQ(wiping.anim->Playing(Track::Body), "Dirty_Act");
  // It takes three rubs in all to get from dirty to clean.
  game.Do(rub + "\n" + rub);
  EXPECT_EQ(wiping.anim->Playing(Track::Body), "Clean_Act");
  Tap(cat);
  EXPECT_EQ(wiping.anim->Playing(Track::Body), "LayDown_Act");
  // The very drag that used to rub now pans. Nine units to the right must take the view more than
  // five to the left, the start of the drag being lost.
  game.Do(rub);
  EXPECT_LT(Position().x, view.x - 5);
}

}  // namespace
}  // namespace tovalin
