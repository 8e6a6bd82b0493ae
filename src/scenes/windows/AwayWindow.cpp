// The return button and the window of the reward for time away.

#include "engine/Scene.h"
#include "game/progression/away/ReturnManager.h"
#include "scenes/cats/Cats.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/AdButton.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

constexpr float kCatHeight = 190;

// A figure of the time, with its name over it.
Widget<Label> Figure(const Node& row, Label*& name) {
  // Two labels come out of this: the one for the value is returned, and the one for its name goes
  // out through `name`. The name is made first, which puts it on top in the vertical card.
  auto card = row.Card().Vertical().Pad(16, 12).Gap(4);
  name = card.Label(Text::Quiet).FontSize(30);
  return card.Label(Text::Heading);
}

}  // namespace

// The captions are left empty here and handed over by position in `texts`: 0 is the title, 1 the
// cat's words, 2 and 3 the names of the two times, 4 the name of the coins, 5 the info, 6 and 7
// the two buttons.
void BuildAwayWindow(Scene& scene) {
  auto& away = scene.Manager<ReturnManager>();
  away.returnBtn = scene.Manager<Hud>().Take(SideButton::Away).button;

  Window frame = Kit(scene).Popup("away", Layer::Windows);
  away.bg = frame.backdrop;
  away.rw = frame.win;
  frame.win.Add<ReturnWindow>();
  away.x = frame.close;
  away.texts[0] = frame.title;
  const Panel body = frame.body.Gap(22);

  // A cat has kept the village going, and says so.
  const Panel welcome = body.Row(12).Height(230);
  // The shift follows the cat's height: about 0.04 of 190 sideways and 0.52 of it down. Change it
  // together with kCatHeight.
  Object& stand = welcome.Stack().Size(230, 230).object().AddChild({}, {-8, -100});
  AddWindowCat(stand, {.kind = 3}, kCatHeight, "Happy_Act");
  auto bubble = welcome.Plate().Pad(28, 18);
  away.texts[1] = bubble.Paragraph().Left();

  const Panel times = body.Row(16);
  away.time = Figure(times, away.texts[2]);
  away.timeMax = Figure(times, away.texts[3]);

  auto coins = body.Card(palette::kCream).Vertical().Pad(20, 16).Gap(6);
  away.texts[4] = coins.Label(Text::Quiet);
  away.money = coins.Label(Text::Reward).FontSize(64);

  away.infoBtn = frame.win.PictureButton("info", "ui/info", 84).Pin(kTopLeft, {70, -70});
  // A child of the window and not of the body, so showing it does not push the body's rows apart.
  auto info = frame.win.Plate().Width(640).Pad(30, 22).Pin(kTop, {0, -270}).Hidden();
  away.infoDesc = info;
  away.texts[5] = info.Paragraph();

  const Panel buttons = body.Row(20);
  const auto collect = buttons.Button("collect").Size(330, 136);
  away.get = collect;
  away.texts[6] = collect->caption;
  const AdButton doubled = AddAdButton(buttons, AdSlot::TimeAway);
  away.getx2 = doubled.ad;
  away.texts[7] = doubled.button.Size(330, 136)->caption;
}

}  // namespace tovalin
