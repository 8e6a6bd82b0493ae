/*
 * Sends presses, moves, releases, wheel turns and typing to the game and checks which button,
 * list, slider, field or world object responds. Stroke sends a whole gesture, a frame per event,
 * and returns the words that the listeners added to one shared string. Targets asks the survey
 * which things can be reached at the moment. Together they show both what a gesture does and what
 * is covered, clipped or hidden.
 */
#include <gmock/gmock.h>

#include "engine/Collider.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Survey.h"
#include "engine/ui/TextField.h"
#include "scenes/kit/Kit.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the screen in pixels. A pixel is worth two canvas units here, so distances in
// strokes are half of those in layouts.
constexpr Vec2 kMiddle{270, 480};

class Pointing : public testing::Test {
 protected:
  struct Listener : Component {
    explicit Listener(std::string& heard) : heard(heard) {}
    void OnPress(const Pointer&) override { heard += "press "; }
    void OnDrag(const Pointer&) override { heard += "drag "; }
    void OnRelease(const Pointer&) override { heard += "release "; }
    void OnClick(const Pointer&) override { heard += "click "; }
    std::string& heard;
  };

  // Makes a button report its press, its release and, by its name, its click. A full tap reads
  // "down up pet ".
  Widget<Button> Listen(Widget<Button> button) {
    button->onPress.Add([this] { heard += "down "; });
    button->onRelease.Add([this] { heard += "up "; });
    button->onClick.Add([this, button] { heard += button.object().name + " "; });
    return button;
  }

  void Send(InputEvent::Kind kind, Vec2 pixel) {
    // A frame runs after each event, so that a press is dealt with before the move or release that
    // follows.
    game.runtime().input().Push({kind, pixel});
    game.RunFrame();
  }
  void Press(Vec2 pixel) { Send(InputEvent::Kind::Press, pixel); }
  void Move(Vec2 pixel) { Send(InputEvent::Kind::Move, pixel); }
  void Release(Vec2 pixel) { Send(InputEvent::Kind::Release, pixel); }

  // Answers what was heard since the last time.
  std::string Stroke(Vec2 from, Vec2 to) {
    Press(from);
    Move(to);
    Release(to);
    return std::exchange(heard, {});
  }
  std::string Tap(Vec2 pixel = kMiddle) { return Stroke(pixel, pixel); }

  std::vector<std::string> Targets() {
    game.Wait(0.5);
    std::vector<std::string> names;
    for (const Survey::Target& target : Survey::Take().targets) names.push_back(target.name);
    return names;
  }

  // Declared before the game, since listeners inside the game hold a reference to it.
  std::string heard;
  TestGame game{[](Scene&) {}};
  Kit ui{game.scene()};
  Panel screen = ui.Screen(Layer::Hud);
};

TEST_F(Pointing, AButtonTakesATapOnlyWhileItCanBeReached) {
  const auto button = Listen(screen.Button("pet"));
  EXPECT_EQ(Tap(), "down up pet ");
  // Letting go away from the button ends the press without a click.
  EXPECT_EQ(Stroke(kMiddle, {10, 10}), "down up ");

  button->interactable = false;
  EXPECT_EQ(Tap(), "");
  button->interactable = true;

  screen.object().SetScale(0);
  EXPECT_EQ(Tap(), "");
  screen.object().SetScale(1);

  // A veil on a higher layer takes the tap, although the button below is unchanged.
  ui.Screen(Layer::Windows).Veil();
  EXPECT_EQ(Tap(), "");
  EXPECT_THAT(Targets(), IsEmpty());
}

TEST_F(Pointing, AHeldButtonIsLetGoWhenItIsHiddenOrTheGameIsLeft) {
  const auto button = Listen(screen.Button("pet"));
  Press(kMiddle);
  // Leaving the game must release the button, as the player's own release may not reach it.
  game.Away(5);
  game.Wait(0.1);
  EXPECT_EQ(std::exchange(heard, {}), "down up ");

  Press(kMiddle);
  button.Hidden();
  // Hiding the button has already let it go, so this release adds nothing.
  Release(kMiddle);
  EXPECT_EQ(heard, "down up ");
}

TEST_F(Pointing, TheWindowOpenedLastIsOnTopOfItsLayerButUnderTheNext) {
  const Window alert = ui.Popup("alert", Layer::Alerts);
  const Window first = ui.Window("first");
  const Window second = ui.Window("second");
  const auto open = [](const Window& window) {
    window.backdrop->SetActive(true);
    window.win->SetActive(true);
  };
  // The order of opening decides, not the order of making: first was made earlier but lies on top
  // once it is opened after second. Opening second again while the alert is up leaves the alert in
  // front, since its layer is higher.
  open(second);
  EXPECT_THAT(Targets(), ElementsAre("second/close"));
  open(first);
  EXPECT_THAT(Targets(), ElementsAre("first/close"));
  second.win.Hidden();
  open(alert);
  open(second);
  EXPECT_THAT(Targets(), ElementsAre("alert/close"));
}

TEST_F(Pointing, ADragFromAButtonScrollsItsListWhichClipsAndStopsAtItsEnd) {
  const auto list = screen.List().Height(400);
  for (const char* name : {"a", "b", "c", "d"}) Listen(list.Button(name).Height(380));
  EXPECT_THAT(Targets(), ElementsAre("list", "list/a"));
  // 150 pixels are 300 canvas units, beyond the list's half height of 200. The next button
  // continues there but is clipped, so it must not hear the tap.
  EXPECT_EQ(Tap(kMiddle - Vec2{0, 150}), "");

  // The button feels the press, but the drag turns into scrolling and the click is given up. 50
  // pixels move the list by 100 units or more.
  EXPECT_EQ(Stroke(kMiddle, kMiddle + Vec2{0, 50}), "down up ");
  EXPECT_GE(list->scrolled(), 100);

  Move(kMiddle);
  // The wheel asks for far more than there is, and the list stops with its last button in view.
  // The event is handled in the frames that Targets lets pass.
  game.runtime().input().Push({.kind = InputEvent::Kind::Wheel, .position = kMiddle, .wheel = 99});
  EXPECT_THAT(Targets(), ElementsAre("list", "list/d"));
  EXPECT_EQ(Tap(), "down up d ");
}

TEST_F(Pointing, AListAskedToShowAPartScrollsNoFurtherThanItMust) {
  const auto list = screen.List().Height(400);
  std::vector<Widget<Button>> parts;
  for (const char* name : {"a", "b", "c", "d"}) parts.push_back(list.Button(name).Height(380));

  list->Reveal(parts[2]->box());
  EXPECT_THAT(Targets(), ElementsAre("list", "list/c"));
  const float showingC = list->scrolled();
  // Asking again for a part that is already in view must leave the list where it is.
  list->Reveal(parts[2]->box());
  EXPECT_THAT(Targets(), ElementsAre("list", "list/c"));
  EXPECT_EQ(list->scrolled(), showingC);

  list->Reveal(parts[0]->box());
  EXPECT_THAT(Targets(), ElementsAre("list", "list/a"));
}

TEST_F(Pointing, ASliderKeepsItsDragInsideAList) {
  const auto list = screen.List().Height(88);
  Slider* slider = list.Slider("size");
  // The tall card gives the list something to scroll, without which the last check would prove
  // nothing.
  list.Card().Height(900);
  slider->SetRange(2, 4);

  Tap();
  EXPECT_FLOAT_EQ(slider->value(), 3);
  // The stroke runs to the right edge and 120 pixels up. The slider takes the sideways part and
  // stops at its maximum, while the upward part must not scroll the list.
  Stroke(kMiddle, {540, 600});
  EXPECT_EQ(slider->value(), 4);
  EXPECT_EQ(list->scrolled(), 0);
}

TEST_F(Pointing, TheWorldHearsThePointerWhereNoInterfaceIsInTheWay) {
  Object& towel = game.scene().world().AddChild("towel");
  towel.Add<Collider>(Rect::Around({}, {10, 10}));
  towel.Add<Listener>(heard);
  // Three pixels are too few to count as a drag, so the click still comes. The long stroke is a
  // drag and ends without one.
  EXPECT_EQ(Stroke(kMiddle, kMiddle + Vec2{3, 0}), "press release click ");
  EXPECT_EQ(Stroke(kMiddle, {0, 0}), "press drag release ");

  // The button lies over the towel and takes the tap, so the towel's listener stays silent.
  Listen(ui.InWorld(game.scene().world()).Button("sign"));
  EXPECT_EQ(Tap(), "down up sign ");
  EXPECT_THAT(Targets(), ElementsAre("sign", "towel"));
}

TEST_F(Pointing, AFieldTakesWholeCharactersUpToItsLimitWhileItHasTheKeyboard) {
  TextField* field = screen.TextField("code");
  field->characterLimit = 3;
  game.Do("type no");
  Tap();
  // The limit counts characters, not bytes: a, 猫 and é fill it and b is refused. Backspace then
  // removes é whole.
  game.Do("type a猫éb\nkey backspace");
  EXPECT_EQ(field->text(), "a猫");
  // A tap elsewhere takes the keyboard away from the field, so later typing is ignored just as it
  // was before the first tap.
  Tap({10, 10});
  game.Do("type no");
  EXPECT_EQ(field->text(), "a猫");
}

}  // namespace
}  // namespace tovalin
