/*
 * Lays out the main interface: money and status at the top, a menu down each side, and the main
 * buttons at the bottom. `BuildHud` provides the `Hud` component, has each part built and its
 * handles stored there, and lastly gives one animator the slides that bring all four parts in and
 * out. Side buttons are created hidden, and `Hud::Take` reveals one when it hands it out.
 */
#include "scenes/hud/Hud.h"

#include "engine/motion/Animator.h"
#include "game/foundation/money/Money.h"
#include "scenes/hud/QuickButtons.h"
#include "scenes/kit/Kit.h"

namespace tovalin {
namespace {

constexpr float kMargin = 28;
constexpr float kSlideSeconds = 0.45f;

struct SideLook {
  const char* name;
  const char* art;
  Tone tone = Tone::Plain;
};

// Entries are looked up by the number of their `SideButton`, so the order here must be the enum's.
// A new button needs an entry, an enumerator and a higher `kSideButtonCount`.
constexpr std::array<SideLook, kSideButtonCount> kSideLooks{{
    {"shop", "ui/shop"},
    {"missions", "ui/missions"},
    {"collection", "ui/collection"},
    {"settings", "ui/settings"},
    {"capture", "ui/capture"},
    {"mail", "ui/mail", Tone::Build},
    {"review", "ui/heart", Tone::Build},
    {"away", "ui/gift", Tone::Build},
}};

// A part of the interface, and how far it slides to be off the screen.
struct Edge {
  Object& object;
  Vec2 away;
};

HudButton WithDot(Widget<Button> button) { return {button, button.Dot().Named("dot")}; }

Panel TopBar(const Node& screen, Money& money) {
  Panel bar = screen.Row(18).At(kTop).Pad(kMargin, 36, kMargin, 0);

  auto purse = bar.Plate().Size(530, 132).Pad(20, 10, 30, 10).Gap(18).Blocking();
  purse.Icon("ui/coin", 96);
  Panel amounts = purse.Column(0);
  money.money = amounts.Label(Text::Title).Left();
  money.secMoney = amounts.Label(Text::Quiet).FontSize(30).Left();

  auto status = bar.Plate().Size(kFill, 92).At(kTop).Pad(26, 8).Blocking();
  money.pointText = status.Label().FontSize(38);
  return bar;
}

std::array<Panel, 2> SideMenus(const Node& screen, Hud& hud) {
  // Two nested stacks of the same extent give the tutorial and the windows an object each, so a
  // change to one does not overwrite a change to the other.
  Panel outer = screen.Stack().Cover();
  Panel inner = outer.Stack().Cover();
  hud.sideUI = outer;
  hud.sideMenus = inner;

  Panel right = inner.Column(18).Width(kFit).At(kTopRight, {-kMargin, -152});
  Panel left = inner.Column(18).Width(kFit).At(kTopLeft, {kMargin, -192});
  for (int i = 0; i < kSideButtonCount; ++i) {
    const SideLook& look = kSideLooks[i];
    // Numbers 0 to 2 go to the right menu, and 3 to 7, from `Settings` on, to the left.
    const Panel menu = SideButton{i} < SideButton::Settings ? right : left;
    hud.side[i] = WithDot(menu.IconButton(look.name, look.art, look.tone).Hidden());
  }
  return {left, right};
}

Panel BottomBar(const Node& screen, Hud& hud, Scene& scene) {
  Panel bar = screen.Row(12).At(kBottom).Pad(kMargin, 0, kMargin, 32);
  hud.cats = WithDot(bar.IconButton("cats", "ui/cat-happy").Captioned().Says("HudCats"));
  // Built between the two calls that add "cats" and "village", so that the quick buttons stand
  // between them in the row.
  BuildQuickButtons(scene, bar);
  hud.village = WithDot(bar.IconButton("village", "ui/village").Captioned().Says("HudVillage"));
  return bar;
}

void Slide(Animator& animator, std::initializer_list<Edge> edges) {
  // The first state is the one the animator starts in, and it holds every part at its `away`
  // offset.
  Clip& waiting = animator.State("Waiting");
  Clip& show = animator.State("Show", kSlideSeconds);
  Clip& hide = animator.State("Hide", kSlideSeconds);
  for (const auto& [object, away] : edges) {
    waiting.Move(object, {{0, away}});
    show.Move(object, {{0, away}, {kSlideSeconds, {}, Ease::OutBack}});
    // Parts are gone after half the clip, 0.225 seconds, though the state itself lasts the full
    // 0.45.
    hide.Move(object, {{0, {}}, {kSlideSeconds / 2, away, Ease::InQuad}});
  }
}

}  // namespace

HudButton Hud::Take(SideButton which) const {
  const HudButton& taken = side[static_cast<int>(which)];
  taken.button->SetActive(true);
  return taken;
}

void BuildHud(Scene& scene) {
  // At scale 0 nothing placed under this root can be seen until the scale is raised.
  scene.world().AddChild("world-ui").SetScale(0);

  Panel screen = Kit(scene).Screen(Layer::Hud, "hud");
  Hud& hud = scene.Provide(screen.Add<Hud>());
  Panel top = TopBar(screen, scene.Manager<Money>());
  const auto [left, right] = SideMenus(screen, hud);
  Panel bottom = BottomBar(screen, hud, scene);

  // The columns are moved, not the stacks around them, which leaves `sideUI` and `sideMenus` free
  // to be scaled or hidden during a slide. The bottom bar goes farthest, as it also carries
  // "grade" above its row.
  Slide(screen.Add<Animator>(TimeBase::Real), {{top.object(), {0, 220}},
                                               {left.object(), {-200, 0}},
                                               {right.object(), {200, 0}},
                                               {bottom.object(), {0, -460}}});
}

}  // namespace tovalin
