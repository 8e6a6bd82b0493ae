/*
 * Builds the window that lists the facilities, its tabs for toys and decor, and two popups for
 * item information and help. Each facility gets a slot with a DevBtn and two faces stacked in it,
 * one locked and one open, and the DevBtn keeps pointers to the parts of both. BuildFacilityList
 * drives the rest: it fills DevWindow from the HUD button, the frame and the tabs, and hands the
 * toy and decor tabs to BuildToyTabs.
 */
#include "engine/ui/ScrollList.h"
#include "game/village/development/DevBtn.h"
#include "game/village/development/DevWindow.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/FacilityViews.h"
#include "scenes/windows/ToyPages.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

// Used by both faces, so a row keeps its height when it goes from locked to open.
constexpr float kRowHeight = 200;
constexpr float kPortraitSize = 168;

void AddLockedFace(const Node& slot, DevBtn& row, Picture icon) {
  auto card = slot.Card(palette::kLocked).Height(kRowHeight);
  Panel portrait = card.Stack().Size(kPortraitSize, kPortraitSize);
  // The icon is made empty and then given the picture, which has already been loaded. The nearly
  // transparent black tint leaves only a faint silhouette behind the lock.
  portrait.Icon({}, 140).Tint(Color::Hex(0x000000, 0.13f))->picture = icon;
  portrait.Icon("ui/lock", 72);

  Panel lines = card.Column(6);
  row.lockBuildName = lines.Label(Text::Heading).Tint(palette::kQuiet).Left();
  row.lockNeedBuildName = lines.Label(Text::Quiet).FontSize(30).Left();
  // `close` is the whole locked face, the counterpart of `open`, and not a button that closes
  // something.
  row.close = card;
}

void AddPortrait(const Node& card, DevBtn& row, Picture icon) {
  auto disc = card.PictureButton("picture", "ui/disc", kPortraitSize);
  disc->image->color = palette::kCream;
  row.icon = disc;
  // Progress is a honey disc laid over the cream one, starting at a fill of zero. The facility's
  // picture is added after it, so that it is drawn on top of the progress.
  row.circle = &disc.Add<CircleProcess>();
  row.circle->back = disc;
  row.circle->process = disc.Icon("ui/disc").Cover().Tint(palette::kHoney);
  row.circle->process->fill = 0;
  disc.Icon({}, 148).Pin(kCenter)->picture = icon;
}

void AddOpenFace(const Node& slot, DevBtn& row, Picture icon) {
  auto card = slot.Card().Height(kRowHeight);
  row.open = card;
  AddPortrait(card, row, icon);

  Panel lines = card.Column(6);
  row.devName = lines.Label(Text::Heading).Left();
  row.star = AddStars(lines, 52).At(kLeft);
  auto gift = lines.CardButton("gift", palette::kCream).Height(88).Pad(14, 4).Gap(10);
  gift.Icon("ui/gift", 52);
  row.seeRewardForBuild = gift.Label(Text::Small).Left();
  // The same card is stored twice, as the button to tap and as the object that holds the reward
  // text.
  row.buildDescBtn = gift;
  row.rewardTextObject = gift;

  // Both buttons occupy the same place in this stack, so they overlap if shown together.
  Panel buttons = card.Stack().Width(260);
  row.rightDes = buttons;
  row.buildBtn = buttons.Button("build", Tone::Build).TwoLines().Width(kFill);
  row.buildMoney = row.buildBtn->subline;
  auto manage = buttons.Button("manage").Width(kFill);
  row.ctrlBtn = manage;
  row.alertToManage = manage.Dot();
  row.btnNames = {row.buildBtn->caption, row.ctrlBtn->caption};
}

void AddRows(const Node& page, DevWindow& view) {
  const auto icons = FacilityIcons();
  auto list = page.List();
  for (int n = 0; n < facility::kCount; ++n) {
    // The number `n` serves as the slot's name, the index in `devList` and the index of the icon,
    // so these must stay in step.
    Panel slot = list.Stack().Named(std::to_string(n));
    DevBtn& row = *(view.devList[n] = &slot.Add<DevBtn>());
    AddLockedFace(slot, row, icons[n]);
    AddOpenFace(slot, row, icons[n]);
  }
}

// Returns the button's caption.
Label* AddHelpButton(const Node& page, DevWindow& view) {
  auto button = page.CardButton("help").Height(88).Pad(24, 8).Gap(14).Justify(0.5f);
  button.Icon("ui/info", 56);
  button->onClick.Add([&view] { view.OpenDescWin(); });
  return button.Label().Width(kFit);
}

// A popup that the game shows and hides as one object, its `root`, with its backdrop.
Window WholePopup(const Kit& ui, std::string name) {
  Window popup = ui.Popup(std::move(name));
  // The root is hidden while its parts are switched on, so showing the root alone brings up the
  // whole popup.
  popup.root.Hidden();
  popup.backdrop.object().SetActive(true);
  popup.win.object().SetActive(true);
  return popup;
}

void BuildItemInfo(const Kit& ui, DevWindow& view) {
  Window popup = WholePopup(ui, "item-info");
  view.infoWin = popup.root;
  view.infoX = popup.close;
  view.infoItemNameText = popup.title;
  // The paragraph sits in a list of fixed height, so a long text scrolls instead of stretching the
  // popup.
  view.infoText = popup.body.List().Height(820).Paragraph();
}

// Returns its title and its text.
std::array<Label*, 2> BuildHelp(const Kit& ui, DevWindow& view) {
  Window popup = WholePopup(ui, "toy-help");
  view.toyDescWin = popup.root;
  // Closing is wired here, whereas the item popup hands its close button to the view as `infoX`.
  popup.close->onClick.Add([&view] { view.CloseDescWin(); });

  Panel story = popup.body.Row(24);
  story.Portrait("ui/gift");
  story.Icon("ui/arrow-right", 64);
  story.Portrait("icons/deco-0");
  return {popup.title, popup.body.Paragraph()};
}

}  // namespace

void BuildFacilityList(Scene& scene) {
  const Kit ui(scene);
  auto& view = scene.Manager<DevWindow>();
  // The button and its dot are read once, so the HUD must have filled `village` before this runs.
  const HudButton opener = scene.Manager<Hud>().village;
  view.dev = opener.button;
  view.devAlert = opener.dot;

  Window frame = ui.Window("facility-list", {.height = 1400});
  view.devWin = frame.win;
  view.bg = frame.backdrop;
  view.x = frame.close;

  TabBar tabs = frame.body.Tabs();
  const Tab facilities = tabs.Add("facilities");
  const Tab toys = tabs.Add("toys");
  const Tab decor = tabs.Add("decor");
  view.toggle = tabs.group;
  view.directoryAlert = facilities.button.Dot();
  AddRows(facilities.page, view);

  BuildItemInfo(ui, view);
  const auto [helpTitle, help] = BuildHelp(ui, view);
  // Entries are told apart by position alone, so inserting one shifts those after it. Two are
  // created on the spot: AddHelpButton adds a button to the decor or toys page and returns its
  // caption. BuildToyTabs comes later, so the help buttons precede what it adds to those pages.
  view.texts = {frame.title,
                decor.button->caption,
                helpTitle,
                AddHelpButton(decor.page, view),
                help,
                facilities.button->caption,
                toys.button->caption,
                AddHelpButton(toys.page, view)};
  BuildToyTabs(toys, decor);
}

}  // namespace tovalin
