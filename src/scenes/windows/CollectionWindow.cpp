// The collection window, and the sticker shop that its stars pay for.

#include "base/Format.h"
#include "engine/Scene.h"
#include "game/progression/collection/CollectManager.h"
#include "game/progression/collection/CollectRow.h"
#include "game/progression/stickers/StickerArt.h"
#include "game/progression/stickers/StickerManager.h"
#include "game/progression/wallpaper/WallpaperManager.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

// Returns a record of the row's widgets with no texts or progress in it yet. `quest` goes only
// into the object's name; the row's place in `rewardBlanks` is what ties it to its quest.
RewardBlank AddQuestRow(const Node& rows, int quest) {
  RewardBlank row;
  const auto card = rows.Card().Named(Format("quest-{0}", quest)).Pad(22, 12).Gap(18);
  const Panel lines = card.Column(6);
  const Panel top = lines.Row(12);
  row.rewardTitle = top.Label(Text::Heading).FontSize(36).Left();
  row.level = top.Pill(palette::kHoney).Width(kFit);
  row.rewardDes = lines.Label(Text::Quiet).FontSize(28).Left();
  row.bar = lines.Bar(palette::kMint);
  const auto button = card.Button("collect", Tone::Confirm).Size(230, 112);
  row.rewardBtn = button;
  row.rewardBtnTextTitle = button->caption;
  return row;
}

// One popup serves all the packs, with a page for each. The pages are added in order of pack, so a
// pack's number is also the index of its page, and within a page the buttons and the pictures run
// in step.
void BuildStickerPackView(Scene& scene, StickerShopUI& shop) {
  Window frame = Kit(scene).Popup("sticker-pack");
  auto& view = frame.root.Add<StickerPackUI>();
  view.win = frame.win;
  view.title = frame.title;
  view.x = frame.close;
  view.bg = frame.backdrop;
  for (int pack = 0; pack < kStickerPackCount; ++pack) {
    const auto page = frame.body.Grid(2, 24).Named(Format("pack-{0}", pack));
    auto& show = page.Add<StickerPackShow>();
    for (int i = 0; i < StickerCount(pack); ++i) {
      const auto sticker = page.CardButton(Format("sticker-{0}", i), palette::kSky).Size(340, 300);
      const auto picture = sticker.Icon({}, 250);
      picture->picture = StickerPicture(pack, i);
      show.stickerBtns.push_back(sticker);
      show.stickerImgs.push_back(picture);
    }
    view.stickerPackPages.push_back(&show);
  }
  shop.spUI = &view;
}

// Builds the menu, the list window and the popup of a single pack, in that order, as each is
// linked to the one before. The list window has two uses: the menu's buttons call ShopInventory
// with true for the shop and with false for the packs already owned.
void BuildStickerShop(Scene& scene) {
  const Kit ui(scene);
  auto& stickers = scene.Manager<StickerManager>();

  // The menu: the player's stars, the two lists and the way out, under the list.
  const Panel menuScreen = ui.Screen(Layer::Popups, "sticker-menu");
  const auto bar = menuScreen.Plate().At(kBottom, {0, 40}).Width(1000).Pad(24, 16).Gap(16);
  bar.Horizontal();
  stickers.star = bar.Label(Text::Reward).Width(170);
  const auto shopBtn = bar.IconButton("shop", "ui/shop", Tone::Build).Captioned().Says("Buy");
  const auto ownedBtn =
      bar.IconButton("owned", "ui/stickers", Tone::Option).Captioned().Says("HaveNow");
  const auto makerBtn =
      bar.IconButton("maker", "ui/picture", Tone::Confirm).Captioned().Says("WallpaperMakerWay");
  stickers.editorBtn = makerBtn;
  // Some languages have one long word for a wallpaper, which is better small than broken.
  makerBtn->caption->minFontSize = 17;
  const auto closeBtn = bar.IconButton("close", "ui/close", Tone::Close).Captioned().Says("Close");
  shopBtn->onClick.Add([&stickers] { stickers.ShopInventory(true); });
  ownedBtn->onClick.Add([&stickers] { stickers.ShopInventory(false); });
  closeBtn->onClick.Add([&stickers] { stickers.CloseMenu(); });
  menuScreen.object().SetActive(false);
  stickers.menuUI = menuScreen;

  Window frame = ui.Window("stickers", {.height = 1400});
  auto& shop = frame.root.Add<StickerShopUI>();
  shop.win = frame.win;
  shop.x = frame.close;
  // Narrower than the band it lies in, to keep a long title clear of the icon beside it.
  shop.winTitle = frame.title.Width(640);
  shop.icon = frame.win.Icon({}, 110).Pin(kTopLeft, {90, -80});
  // Two pictures for the one icon above: 0 for the shop, 1 for the owned stickers.
  shop.iconSprites = {Art("ui/shop"), Art("ui/stickers")};
  shop.bg = frame.backdrop;
  stickers.shopInventoryUI = &shop;

  const auto list = frame.body.GridList(3);
  for (int pack = 0; pack < kStickerPackCount; ++pack) {
    StickerPack row;
    const auto card = list.Card().Named(Format("pack-{0}", pack)).Vertical().Pad(12).Gap(6);
    const auto open = card.CardButton("open", palette::kCream).Size(kFill, 200);
    row.btn = open;
    row.img = open.Icon({}, 180);
    row.img->picture = StickerPackPicture(pack);
    // Room for a name of two lines in every card, so that the prices and buttons of a row line up.
    row.nameText = card.Label(Text::Body).FontSize(30).Height(76);
    row.nameText->wraps = true;
    row.star = card.Label(Text::Reward).FontSize(36);
    const auto buy = card.Button("buy", Tone::Build).Size(kFill, 100);
    row.has = buy;
    row.hasText = buy->caption;
    // `pack` is captured by value, because the loop variable has moved on and gone by the time of
    // a press. The references are to the manager and the view themselves, not to anything local.
    // Setting(true) follows each purchase call without looking at its outcome, so the list is set
    // up again in its shop form even when nothing was bought.
    buy->onClick.Add([&stickers, &shop, pack] {
      stickers.BuySticker(pack);
      shop.Setting(true);
    });
    // The record is copied into the list, so its fields must be filled before this line; a later
    // change to `row` would not reach the shop.
    shop.stickerPacks.push_back(row);
  }
  // The maker button lies in the menu, but its dot and icon are kept by the shop view, so they can
  // be linked only after that view exists.
  shop.stickerEditorAlerts = {makerBtn.Dot()};
  shop.editorBtnColor = makerBtn->icon;
  BuildStickerPackView(scene, shop);
}

}  // namespace

// Connects the HUD's collection button, builds a row for each quest and then the sticker shop. The
// button to the shop gets no click handler here: it is handed to WallpaperManager as its
// `openBtn`, while its dot and caption stay with CollectManager.
void BuildCollectionWindow(Scene& scene) {
  auto& collection = scene.Manager<CollectManager>();
  const HudButton way = scene.Manager<Hud>().Take(SideButton::Collection);
  collection.collectBtn = way.button;
  collection.collectAlert = way.dot;

  Window frame = Kit(scene).Window("collection", {.width = 960});
  auto& view = frame.AddView<CollectWindow>();
  collection.collectWin = &view;
  view.starPoint = frame.body.Label(Text::Reward).FontSize(48);

  const Panel rows = frame.body.Column(10);
  // Rows are added in order of quest, so the index in `rewardBlanks` is the quest's number.
  for (int quest = 0; quest < kCollectRowCount; ++quest) {
    view.rewardBlanks.push_back(AddQuestRow(rows, quest));
  }

  const auto shopWay =
      frame.body.Button("sticker-shop", Tone::Build).WithIcon("ui/stickers").Width(560);
  collection.stickerEditorAlert = shopWay.Dot();
  collection.texts = {frame.title, shopWay->caption};

  BuildStickerShop(scene);
  // The way into the shop is the wallpaper maker's: it lays the maker's backdrop under the menu.
  scene.Manager<WallpaperManager>().openBtn = shopWay;
}

}  // namespace tovalin
