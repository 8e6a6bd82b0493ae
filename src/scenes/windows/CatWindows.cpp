// The cat window and the popups that open over it.

#include "game/coats/AddCatEnergy.h"
#include "game/coats/windows/CatAddBtn.h"
#include "game/coats/windows/CatClosetWin.h"
#include "game/coats/windows/CatDetailWindow.h"
#include "game/coats/windows/CatListBlank.h"
#include "game/coats/windows/CatListWinManager.h"
#include "game/coats/windows/CatWindow.h"
#include "game/coats/windows/CatWindowPreview.h"
#include "game/coats/windows/RareCatWin.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/online/ads/ADButton.h"
#include "scenes/cats/Cats.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/SkillPage.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

constexpr float kRowHeight = 216;
constexpr float kSlotHeight = 174;
constexpr float kSlotGap = 16;
// An upper bound: each kind in each of its coats, plus the special cats. BuildListPage makes this
// many slots in advance, so a cat beyond that number would have none.
constexpr int kMostCats = kCatKindCount * kMaxCoatsPerKind + kSpecialCatCount;

// A cat in the middle of a widget.
Skeleton* CatIn(const Node& place, CatLook look, float height,
                std::string_view motion = "Sit_Act") {
  // The shift grows with the cat, so that cats of different heights are centred alike. A cat of
  // 300 stands at (-12, -156): slightly to the left, and a little more than half its height down.
  Object& stand = place.object().AddChild({}, {-0.04f * height, -0.52f * height});
  return &AddWindowCat(stand, look, height, motion);
}

// These popups are shown and hidden as one object, backdrop and all.
Object* AsOne(const Window& frame) {
  // Visibility moves to the root. Both parts are made active inside the hidden root, so activating
  // the root alone shows the popup; a part left inactive would stay out of sight even then.
  // Callers keep the returned root as the object to show and hide.
  frame.root.Hidden();
  frame.backdrop->SetActive(true);
  frame.win->SetActive(true);
  return frame.root;
}

// Called for the invite page and again for the list page, which is why the energy fields are
// lists. Each call adds one entry to all three, so the same index means the same meter: the invite
// page's comes first, as BuildMainWindow builds that page first.
void BuildEnergyMeter(const Node& parent, AddCatEnergy& energy) {
  auto meter = parent.Card().Pad(24, 10, 14, 10).Height(124);
  auto lines = meter.Column(0);
  energy.energyText.push_back(lines.Label(Text::Heading));
  energy.energyTimeText.push_back(lines.Label(Text::Quiet).Hidden());
  energy.energyAdd.push_back(meter.IconButton("add-energy", "ui/plus", Tone::Build).Size(96, 96));
}

// The open face of a row. `preview` refers to the caller's pointer, so the cat made for the
// portrait lands directly in CatWindowPreview, under its kind.
void BuildOffer(const Node& row, CatAddBtn& view, Skeleton*& preview, int kind) {
  auto card = row.Card().Height(kFill);
  view.open = card;
  auto portrait = card.Portrait({}, 176);
  preview = CatIn(portrait, {kind}, 138);
  view.rare = portrait.Pill().Says("Rare").Pin(kBottom, {0, 6}).Hidden();

  auto lines = card.Column(8);
  view.catName = lines.Label(Text::Heading).Left();
  auto facts = lines.Row(12);
  view.maxText = facts.Label(Text::Quiet).Left().Width(92);
  auto info = facts.CardButton("rare", palette::kCream).Height(88).Pad(14, 4).Gap(6);
  info.Icon("ui/info", 44);
  view.infoBtn = info;
  view.seeRareCatInfo = info.Paragraph(Text::Small).FontSize(26).Height(kFill);

  view.btn = card.Button("invite").TwoLines().Width(300);
  view.inviteText = view.btn->caption;
  view.needText = view.btn->subline;
}

// The closed face of the same row. It starts hidden and lies in the same stack as the offer, so
// `open` and `close` can change places without a new layout.
void BuildLock(const Node& row, CatAddBtn& view) {
  auto card = row.Card(palette::kLocked).Height(kFill).Pad(64, 20, 24, 20).Gap(60).Hidden();
  view.close = card;
  card.Icon("ui/lock", 96);
  auto lines = card.Column(6);
  view.closeTitleText = lines.Label(Text::Heading).Left().Tint(palette::kQuiet);
  view.closeNeedText = lines.Paragraph(Text::Quiet).Left();
}

// The captions of CatWindow are spread over several functions: this one fills the places for the
// tab, the odds button, the hint and the reroll button, and the two popups about rare cats fill
// theirs. A new place in `textSetting` needs a widget from one of them.
void BuildInvitePage(Scene& scene, Tab tab) {
  auto& view = scene.Manager<CatWindow>();
  auto& previews = scene.Manager<CatWindowPreview>();
  auto& energy = scene.Manager<AddCatEnergy>();
  view.textSetting[CatWindow::kInviteTab] = tab.button->caption;
  view.directoryAlert = tab.button.Dot();

  auto top = tab.page.Row();
  view.maxTextTop = top.Label(Text::Heading).Left();
  auto odds = top.CardButton("odds").Size(400, 88).Pad(20, 4).Gap(10);
  odds.Icon("ui/info", 52);
  view.textSetting[CatWindow::kOddsCaption] = odds.Label(Text::Small);
  // Opens the popup that BuildOddsPopup makes later. The handler goes through the view, so the
  // popup need not exist yet at this point.
  odds->onClick.Add([&view] { view.OpenRareCatInfo(); });

  auto list = tab.page.List();
  view.rowList = list;
  for (int kind = 0; kind < kCatKindCount; ++kind) {
    Panel row = list.Stack().Height(kRowHeight).Named("kind-" + std::to_string(kind));
    CatAddBtn& rowView = *(view.catAddBtn[kind] = &row.Add<CatAddBtn>());
    BuildOffer(row, rowView, previews.catRandomPreview[kind], kind);
    BuildLock(row, rowView);
    // Added in order of kind, the same order in which `catAddBtn` is indexed.
    scene.Manager<MoneyCalVal>().catBtnList.push_back(&rowView);
  }
  view.textSetting[CatWindow::kInviteHint] = tab.page.Label(Text::Quiet);

  auto bottom = tab.page.Row();
  BuildEnergyMeter(bottom, energy);
  auto reroll = bottom.Button("reroll", Tone::Option).TwoLines().Width(420);
  // The price is a constant, so it is written once here. Only the caption goes into `textSetting`.
  reroll->subline->SetText("<sprite=9> " + std::to_string(AddCatEnergy::kRerollCost));
  view.textSetting[CatWindow::kRerollCaption] = reroll->caption;
  view.catChangeAlert = reroll.Dot();
  energy.catRenew = reroll;
}

// Makes an empty slot: hidden, not pressable and with its cat switched off, until the list has a
// cat to put in it. `number` serves only to name the object.
CatListBlank* BuildSlot(const Node& grid, CatListWinManager& cats, int number) {
  auto card = grid.CardButton("cat-" + std::to_string(number)).Height(kSlotHeight).Hidden();
  auto& slot = card.Add<CatListBlank>();
  slot.button = card;
  slot.button->interactable = false;
  slot.catImage = CatIn(card, {}, 124);
  slot.catImage->SetActive(false);
  slot.alert = card.Icon("ui/star", 48).Pin(kTopRight, {-32, -32}).Hidden();
  // `slot` is a reference to the component itself, so the handler stays valid after this function
  // returns, for as long as the component lives.
  card->onClick.Add([&cats, &slot] { cats.ShowCat(&slot); });
  return &slot;
}

void BuildListPage(Scene& scene, Tab tab) {
  auto& cats = scene.Manager<CatListWinManager>();
  cats.texts[CatListWinManager::kTab] = tab.button->caption;
  tab.button->onClick.Add([&cats] { cats.Open(); });
  for (int kind = 0; kind < kCatKindCount; ++kind) cats.catAssetImages[kind] = &CatRig(kind);
  // Special cats have negative kinds, from -kSpecialCatCount up to -1, which cannot index an
  // array. SpecialIndex turns them into places in an array of their own; with three such cats the
  // loop would pass -3, -2 and -1.
  for (int kind = -kSpecialCatCount; kind < 0; ++kind)
    cats.catAssetImagesSpecial[SpecialIndex(kind)] = &CatRig(kind);

  auto room = tab.page.Stack().Height(kFill);
  // The number of columns is the manager's own `widthLimitNum`, so the grid and the manager count
  // a row alike.
  auto grid = room.GridList(cats.widthLimitNum).Gap(kSlotGap);
  for (int i = 0; i < kMostCats; ++i) cats.catBlankList.push_back(BuildSlot(grid, cats, i));
  // Shares the stack with the grid, so it takes the grid's place. `noCatText` gets the whole
  // column, which shows and hides the picture together with the words.
  auto empty = room.Column().Pad(80, 0);
  empty.Icon("ui/cat-sleeping", 220);
  cats.texts[CatListWinManager::kNoCats] = empty.Paragraph(Text::Quiet);
  cats.noCatText = empty;

  auto& energy = scene.Manager<AddCatEnergy>();
  energy.catListWindowUI = tab.page;
  BuildEnergyMeter(tab.page.Row().Width(420), energy);
}

void BuildClosetPage(Scene& scene, Tab tab) {
  tab.page.Justify(0.4f);
  CatIn(tab.page.Gap(48).Stack().Height(320), {CatKind::LonghairCream, 3, true}, 300, "Sleep_Act");
  scene.Manager<CatClosetWin>().texts = {tab.button->caption, tab.page.Paragraph(Text::Heading)};
}

// The pages are built in the order of their tabs. Moving the list page before the invite page
// would also swap the entries of the two energy meters.
void BuildMainWindow(const Kit& ui) {
  Scene& scene = ui.scene();
  Window frame = ui.Window("cats", {.width = 980, .height = 1560});
  frame.title.Says("HudCats");
  TabBar tabs = frame.body.Tabs();
  BuildInvitePage(scene, tabs.Add("offers"));
  BuildListPage(scene, tabs.Add("mine"));
  BuildSkillPage(tabs.Add("skills"));
  BuildClosetPage(scene, tabs.Add("closet"));

  auto& view = scene.Manager<CatWindow>();
  view.window = scene.Manager<AddCatEnergy>().catWindowUI = frame.win;
  view.bg = frame.backdrop;
  view.x = frame.close;
  view.toggle = tabs.group;
  // The HUD's button and dot are picked up as they stand now, so the HUD must have them before
  // this runs.
  view.cat = scene.Manager<Hud>().cats.button;
  view.catAlert = scene.Manager<Hud>().cats.dot;
}

Label* Fact(const Node& parent, std::string_view icon) {
  auto card = parent.Card();
  card.Icon(icon, 88);
  return card.Paragraph().Left();
}

// CatWindow both opens and closes this popup: the close button calls CloseRareCatInfo, the
// counterpart of the odds button's OpenRareCatInfo on the invite page.
void BuildOddsPopup(const Kit& ui) {
  auto& view = ui.scene().Manager<CatWindow>();
  Window frame = ui.Popup("rare-odds");
  view.rareCatInfoWin = AsOne(frame);
  frame.close->onClick.Add([&view] { view.CloseRareCatInfo(); });
  view.textSetting[CatWindow::kOddsTitle] = frame.title;
  auto parade = frame.body.Row(0);
  for (int kind : {CatKind::Silver, CatKind::RosettedBrown, CatKind::Ragdoll})
    CatIn(parade.Stack().Height(240), {kind, 2, true}, 180);
  view.textSetting[CatWindow::kOddsByChance] = Fact(frame.body, "ui/star");
  view.textSetting[CatWindow::kOddsForSure] = Fact(frame.body, "ui/gift");
}

// A round stage with rays behind it.
Panel Spotlight(const Node& parent, Color color) {
  auto stage = parent.Stack().Height(400);
  stage.Icon("ui/disc", 400).Tint(color);
  stage.Icon("ui/rays", 400).Tint(palette::kWhite.WithAlpha(0.55f));
  return stage;
}

// Two managers share this popup: RareCatWin gets the window, its close button and the cats, while
// the title and the other texts go to CatWindow.
void BuildRarePopup(const Kit& ui) {
  auto& view = ui.scene().Manager<RareCatWin>();
  auto& texts = ui.scene().Manager<CatWindow>().textSetting;
  Window frame = ui.Popup("rare-cat");
  view.win = AsOne(frame);
  view.x = frame.close;
  texts[CatWindow::kRareTitle] = frame.title;

  auto stage = Spotlight(frame.body, Color::Hex(0xe4d9fa));
  // The cats of all kinds stand on the same spot, one over another. The skeletons and their
  // objects are kept by kind, so that one can be shown without the rest.
  for (int kind = 0; kind < kCatKindCount; ++kind) {
    view.catImgList[kind] = CatIn(stage, {kind}, 280);
    view.catList[kind] = &view.catImgList[kind]->object();
  }

  auto coat = frame.body.Card().Vertical().Gap(8);
  texts[CatWindow::kRareCoatHeading] = coat.Label(Text::Heading);
  auto varied = coat.Paragraph();
  auto plain = coat.Paragraph();
  texts[CatWindow::kRareVaried] = varied;
  texts[CatWindow::kRarePlain] = plain;
  // These are the same two paragraphs that `texts` holds, here by position: 0 for varied, 1 for
  // plain.
  view.desc = {varied, plain};

  auto sure = frame.body.Card().Vertical().Gap(8);
  texts[CatWindow::kRareSureHeading] = sure.Label(Text::Heading);
  texts[CatWindow::kRareForSure] = sure.Paragraph();
}

// Shared in the same way as the rare popup: CatDetailWindow gets the widgets it works with, and
// CatListWinManager the texts.
void BuildDetailPopup(const Kit& ui) {
  auto& view = ui.scene().Manager<CatDetailWindow>();
  auto& texts = ui.scene().Manager<CatListWinManager>().texts;
  Window frame = ui.Popup("cat-detail");
  view.win = AsOne(frame);
  frame.close->onClick.Add([&view] { view.Close(); });
  texts[CatListWinManager::kDetailTitle] = frame.title;

  texts[CatListWinManager::kCatTalk] = frame.body.Plate().Width(560).Paragraph();
  auto stage = Spotlight(frame.body, palette::kPaper);
  view.catImage = CatIn(stage, {}, 270);
  view.starEffect = stage.Burst({"ui/star", "ui/heart"});

  auto change = frame.body.Button("change", Tone::Option).TwoLines().Width(560);
  change->subline->SetText("<sprite=9> " + std::to_string(AddCatEnergy::kCoatChangeCost));
  change->onClick.Add([&view] { view.ChangeCatSkinNum(); });
  view.changeSkinBtn = change;
  // The whole button counts as `ableText`, and the locked card below, which starts hidden, as
  // `disableText`. Showing one and hiding the other tells a coat that can be changed from a fixed
  // one.
  view.ableText = change;
  texts[CatListWinManager::kChangeCaption] = change->caption;

  auto fixed = frame.body.Card(palette::kLocked).Width(560).Hidden();
  fixed.Icon("ui/lock", 64);
  view.disableText = fixed;
  texts[CatListWinManager::kFixedCaption] = fixed.Paragraph(Text::Quiet);

  auto find = frame.body.Button("find").WithIcon("ui/eye").Width(560);
  find->onClick.Add([&view] { view.ShowCat(); });
  texts[CatListWinManager::kFindCaption] = find->caption;
  texts[CatListWinManager::kConsent] = frame.body.Paragraph(Text::Small).Tint(palette::kQuiet);
}

// Answers the card itself, so that the caller can add its own button under the amount.
Widget<Image> EnergyOffer(const Node& parent, int points) {
  auto card = parent.Card().Vertical().Height(kFill);
  card.Portrait("ui/energy");
  card.Label(Text::Reward).Shows("+" + std::to_string(points));
  return card;
}

void BuildEnergyPopup(const Kit& ui) {
  auto& energy = ui.scene().Manager<AddCatEnergy>();
  Window frame = ui.Popup("energy");
  energy.energyAddWin = AsOne(frame);
  energy.x = frame.close;
  frame.title.Says("EnergyTitle");
  frame.body.Paragraph(Text::Quiet).Says("EnergyDesc");
  auto offers = frame.body.Row().Height(490);

  auto byAd = EnergyOffer(offers, AddCatEnergy::kFromAd);
  auto watch = byAd.Button("ad", Tone::Option).WithIcon("ui/ad").Width(kFill);
  energy.watchAdText = watch->caption;
  // Wired by hand and not through AddAdButton: it has a count of ads and no spinner. HandOver in
  // BuildAds still finds it, since it looks for the component on every object of the canvas.
  energy.adBtn = &watch.Add<ADButton>();
  energy.adBtn->adNum = AdSlot::Energy;
  energy.adBtn->btn = watch;
  auto adsLeft = byAd.Row(8);
  energy.energyAdCntBlank = adsLeft;
  energy.watchAdCntText = {adsLeft.Label(Text::Small)};
  energy.adBtn->textADCnt = {adsLeft.Label(Text::Body).Width(40)};
  auto refill = byAd.Label(Text::Small).Hidden();
  energy.energyRefillTime = refill;
  // One label fills both fields: the first for the text of the time, the second for the object to
  // show and hide. It starts hidden, with the count of ads in view.
  energy.energyRefillTimeBlank = refill;

  // Read once, while the window is built, and written into the button's label.
  const int price = JweChecker::GetUseCashByNum(GemSpend::Energy);
  energy.buyEnergy = EnergyOffer(offers, AddCatEnergy::kBoughtAtOnce)
                         .Button("buy", Tone::Gem)
                         .Shows("<sprite=3> " + std::to_string(price))
                         .Width(kFill);
}

}  // namespace

void BuildCatWindows(Scene& scene) {
  const Kit ui(scene);
  BuildMainWindow(ui);
  BuildOddsPopup(ui);
  BuildRarePopup(ui);
  BuildDetailPopup(ui);
  BuildEnergyPopup(ui);
}

}  // namespace tovalin
