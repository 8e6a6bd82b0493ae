/*
 * Builds the lists of toys and decorations and the window in which a box is opened. Both lists
 * share one row builder, and each row ends up in the `blanks` of its view under the item's id. The
 * box window has pictures for every item ready and runs through three animator states: waiting,
 * shaking and showing the item. Moments at the end of the last two call back into `BoxOpenWin`,
 * which carries the opening on.
 */
#include "scenes/windows/ToyPages.h"

#include "base/Format.h"
#include "engine/Scene.h"
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/ui/ScrollList.h"
#include "game/progression/toys/BoxOpen.h"
#include "game/progression/toys/DecoWin.h"
#include "game/progression/toys/ToyBlank.h"
#include "game/progression/toys/ToyWin.h"
#include "game/village/development/DevWindow.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

constexpr float kRowHeight = 176;
// Given to `devWin->Open` by the box window's button, so these numbers must match the places of
// the tabs there.
constexpr int kToyTab = 1;
constexpr int kDecoTab = 2;

ToyBlank& AddItemRow(const Node& list, const std::string& name, const std::string& art,
                     const std::string& nameKey) {
  auto card = list.Card().Named(name).Height(kRowHeight).Pad(16, 8).Gap(14);
  auto& row = card.Add<ToyBlank>();
  card.Portrait(art, 128);

  Panel lines = card.Column(10);
  lines.Label(Text::Heading).FontSize(34).Left().Says(nameKey);
  Panel progress = lines.Row(10);
  row.levelText = progress.Label(Text::Quiet).FontSize(28).Width(96).Left();
  row.progressBar = progress.Bar(palette::kHoney);
  // The bar starts empty, whatever the level, until the view sets it.
  row.progressBar->fill = 0;

  Panel right = card.Column(8).Width(236);
  row.progressBtn = right.Button("make", Tone::Build).Width(kFill);
  row.progressText = row.progressBtn->caption;
  row.progressText->fontSize = 30;
  Panel small = right.Row(24).Justify(0.5f);
  row.showEffectDescBtn = small.PictureButton("info", "ui/info", 60);
  row.isShowing = small.PictureButton("show", "ui/eye", 60);
  return row;
}

// `view` is `auto`, so the same code fills `ToyWin` and `DecoWin`, which must both have the fields
// used here. `blanks` needs room for `count` rows. For toy 3 the row is "toy-3", its picture
// "icons/toy-3" and its text key "ToyName3".
void AddRows(const Tab& tab, auto& view, int count, std::string_view kind,
             std::string_view nameKey) {
  Scene& scene = Component::scene();
  auto list = tab.page.List();
  for (int n = 0; n < count; ++n) {
    view.blanks[n] = &AddItemRow(list, Format("{0}-{1}", kind, n), Format("icons/{0}-{1}", kind, n),
                                 Format("{0}{1}", nameKey, n));
  }
  view.show = Art("ui/eye");
  view.unshown = Art("ui/eye-closed");
  // Both lists share the village button's dot, while each has a dot of its own on its tab.
  view.devAlert = scene.Manager<Hud>().village.dot;
  view.directoryAlert = tab.button.Dot();
}

// The box, its shake, the item it gives and the count of its parts.
void BuildBoxWindow(Scene& scene) {
  const Kit ui(scene);
  auto& box = scene.Manager<BoxOpen>();
  Panel screen = ui.Screen(Layer::Popups, "box-open");
  Panel win = screen.Stack().Cover().Hidden();
  box.win = win;
  win.Veil();
  box.backgroundBtn = win.TapArea("tap");
  auto& stage = win.Add<BoxOpenWin>();
  stage.bo = &box;

  Panel column = win.Column(36).Width(860).Pin(kCenter);
  Panel boxes = column.Stack().Size(420, 420);
  const auto paidBox = boxes.Icon("ui/gift", 400).Tint(palette::kHoney);
  const auto freeBox = boxes.Icon("ui/gift", 400).Tint(palette::kSky);
  // The paid box is entry 0 and the free one entry 1. Both lie in the same place, so only one
  // should be shown at a time.
  box.boxList = {paidBox, freeBox};

  auto item = column.Card().Pad(30, 24).Gap(14).Vertical();
  auto& row = item.Add<BoxOpenBlank>();
  Panel pictures = item.Stack().Size(260, 260);
  pictures.Icon("ui/rays", 260).Tint(palette::kHoney.WithAlpha(0.45f));
  // Every picture is made in advance and hidden, one on top of the other. Showing an item means
  // activating the one at its id.
  for (int n = 0; n < ToyDecoDataManager::toyTotal; ++n) {
    row.toyList[n] = pictures.Icon(Format("icons/toy-{0}", n), 220).Hidden();
  }
  for (int n = 0; n < ToyDecoDataManager::decoTotal; ++n) {
    row.decoList[n] = pictures.Icon(Format("icons/deco-{0}", n), 220).Hidden();
  }
  row.itemName = item.Label(Text::Title);
  row.level = item.Label(Text::Quiet);
  Panel progress = item.Row(16);
  row.progressBar = progress.Bar(palette::kHoney);
  row.progressText = progress.Label(Text::Heading).Width(170).Right();
  row.progressBtn = item.Button("level-up", Tone::Build).Width(420).Says("LevelUp");
  Label* ready = column.Label(Text::Reward);
  box.sumable = &ready->object();
  Label* tapToOpen = column.Label(Text::Caption);
  box.texts = {tapToOpen, ready};
  box.getBlanks = {&row};
  box.particle = column.Burst({"ui/star", "ui/spark", "ui/heart"});

  // Opens the list at the item's tab, where it can be levelled up.
  row.progressBtn->onClick.Add([&box, &row] {
    // The row keeps an id but no kind here, so the kind is read from the pictures: if the toy with
    // that id is showing it is a toy, else a decoration. The check comes before the window is
    // hidden.
    const bool toy = row.toyList[row.id]->activeSelf();
    box.win->SetActive(false);
    box.devWin->Open(toy ? kToyTab : kDecoTab);
  });

  auto& anim = win.Add<Animator>(TimeBase::Real);
  box.anim = &anim;
  Object& boxObject = boxes.object();
  Object& itemObject = item.object();
  Object& hint = tapToOpen->object();
  // The starting state: the box pops up from 0.6 to full size with the hint below it, and the item
  // stays out of sight.
  anim.State("Waiting")
      .Show(boxObject)
      .Hide(itemObject)
      .Show(hint)
      .Scale(boxObject, {{0, 0.6f}, {0.35f, 1, Ease::OutBack}});
  // The swings grow from 12 to 16 degrees and die down by 0.8 seconds, while the box keeps
  // swelling to 1.25. `OpenEffect` is called at 0.9, the very end of the state.
  anim.State("ShakeBox", 0.9f)
      .Hide(hint)
      .Rotate(boxObject, {{0, 0},
                          {0.1f, -12},
                          {0.2f, 12},
                          {0.3f, -14},
                          {0.4f, 14},
                          {0.5f, -16},
                          {0.6f, 16},
                          {0.7f, -8},
                          {0.8f, 0}})
      .Scale(boxObject, {{0, 1}, {0.75f, 1.1f}, {0.9f, 1.25f}})
      .At(0.9f, [&stage] { stage.OpenEffect(); });
  // The item reaches full size at 0.4 seconds, and the bar starts to fill only at 0.5, so the two
  // movements do not overlap.
  anim.State("ToyBoxOpen", 0.5f)
      .Hide(hint)
      .Hide(boxObject)
      .Show(itemObject)
      .Scale(itemObject, {{0, 0.5f}, {0.4f, 1, Ease::OutBack}})
      .At(0.5f, [&stage] { stage.StartFillProcess(); });
}

}  // namespace

// Fills two tabs that already exist. The scene comes from `Component::scene()`, as only the tabs
// are passed in.
void BuildToyTabs(const Tab& toys, const Tab& decor) {
  Scene& scene = Component::scene();
  auto& toyWin = scene.Manager<ToyWin>();
  AddRows(toys, toyWin, ToyDecoDataManager::toyTotal, "toy", "ToyName");
  auto& decoWin = scene.Manager<DecoWin>();
  AddRows(decor, decoWin, ToyDecoDataManager::decoTotal, "deco", "DecoName");
}

void BuildToyPages(Scene& scene) {
  scene.Manager<ToyWin>();
  scene.Manager<DecoWin>();
  BuildBoxWindow(scene);
}

}  // namespace tovalin
