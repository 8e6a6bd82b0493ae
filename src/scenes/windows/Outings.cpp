// The window of the outing box: the presents that the cats brought back, or what they are up to.

#include "engine/Scene.h"
#include "game/progression/outings/OutingManager.h"
#include "game/progression/outings/OutingWindow.h"
#include "scenes/cats/Cats.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/AdButton.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

constexpr float kCatHeight = 220;
// Minutes, as the name says. It is handed to the ad through `minShouldWait`.
constexpr int kAdCooldownMinutes = 5;

// Fills entries 0, 1 and 5 to 9 of `outings.texts`. The other panels and the window take 2, 3, 4
// and 10, so each entry from 0 to 10 is set once and a new text needs an index of its own.
void PresentsPanel(const Node& body, OutingManager& outings, OutingWindow& view) {
  // All three panels start hidden, so nothing here decides which one is seen. The view gets a
  // handle to each of them.
  const Panel page = body.Column(18).Named("presents").Hidden();
  view.existMoney = page;
  outings.texts[0] = page.Label(Text::Heading);
  outings.texts[1] = page.Paragraph(Text::Quiet);

  auto coins = page.Card(palette::kCream).Vertical().Pad(20, 14).Gap(4);
  outings.texts[5] = coins.Label(Text::Quiet);
  view.giftText = coins.Label(Text::Reward).FontSize(60);
  // The words are aligned right and the number left, so the two meet at the gap in the middle of
  // the row.
  auto cap = coins.Row(10);
  outings.texts[6] = cap.Label(Text::Small).Right();
  view.giftMaxText = cap.Label(Text::Small).Left();

  auto tenfold = page.Card(palette::kSky.WithAlpha(0.25f)).Vertical().Pad(20, 12).Gap(2);
  outings.texts[7] = tenfold.Label(Text::Quiet);
  view.giftx2Text = tenfold.Label(Text::Reward).FontSize(48);

  const Panel buttons = page.Row(20);
  const auto collect = buttons.Button("collect").Size(330, 136);
  view.getIncome = collect;
  outings.texts[8] = collect->caption;
  // One call makes both the ad and its button. The manager keeps the ad and the view keeps the
  // button.
  const AdButton tenTimes = AddAdButton(buttons, AdSlot::Outing);
  outings.adBtn = tenTimes.ad;
  view.getIncomeX2 = tenTimes.button;
  // The second line is needed, because the countdown below is written to `subline`.
  outings.texts[9] = tenTimes.button.Size(330, 136).TwoLines()->caption;
  // Between two ads the button counts down.
  tenTimes.ad->minShouldWait = kAdCooldownMinutes;
  tenTimes.ad->timeText = tenTimes.button->subline;
}

// Cats are away, and one of them is shown at what it does.
void AwayPanel(const Node& body, OutingWindow& view) {
  const Panel page = body.Column(14).Named("away").Hidden();
  view.noMoney = page;
  Object& stand = page.Stack().Size(400, 250).object().AddChild({}, {-10, -110});
  // The cat is attached to the small stand object made above, so moving the stand's offset moves
  // the cat within the stack.
  view.cat = &AddWindowCat(stand, {.kind = 1}, kCatHeight, "Walk_Act");
  view.doingText = page.Paragraph();
  auto count = page.Row(12);
  count.Icon("ui/cat", 64);
  count.Label(Text::Quiet).Says("OutingCatsAway").Width(kFit);
  view.outingCatCnt = count.Label(Text::Heading).Width(kFit);
}

void EmptyPanel(const Node& body, OutingManager& outings, OutingWindow& view) {
  const Panel page = body.Column(14).Named("empty").Hidden();
  view.noMoneyWithoutCat = page;
  page.Icon("ui/cat-sleeping", 200);
  outings.texts[3] = page.Paragraph();
}

}  // namespace

// Links the manager and the view both ways: the manager gets the view in `ow`, and both get
// pointers to the widgets they work with. `outings.texts` must have room for eleven entries before
// this runs, since the entries are written by index and nothing here resizes it.
void BuildOutingWindow(Scene& scene) {
  auto& outings = scene.Manager<OutingManager>();
  Window frame = Kit(scene).Popup("outing", Layer::Windows);
  auto& view = frame.Add<OutingWindow>();
  outings.ow = &view;
  view.bg = frame.backdrop;
  view.x = frame.close;
  outings.texts[2] = frame.title;

  PresentsPanel(frame.body, outings, view);
  AwayPanel(frame.body, view);
  EmptyPanel(frame.body, outings, view);

  view.infoBtn = frame.win.PictureButton("info", "ui/info", 84).Pin(kTopLeft, {70, -70});
  // Pinned to the window and not placed in the body, so it takes no room from the three panels. It
  // starts hidden.
  auto info = frame.win.Plate().Width(640).Pad(30, 22).Pin(kTop, {0, -270}).Hidden();
  view.infoDesc = info.Vertical().Gap(10);
  outings.texts[4] = info.Label(Text::Heading);
  outings.texts[10] = info.Paragraph();
}

}  // namespace tovalin
