// The gem shop: coins and boxes, packages and gems, with the package details, the purchase
// confirmation and the refund notice.

#include <string>

#include "base/Format.h"

#include "engine/Scene.h"
#include "engine/ui/ScrollList.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/foundation/interface/ToggleGroupColor.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/ads/TicketManager.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/shop/BuyManager.h"
#include "game/progression/shop/IAPManager.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/shop/ShopStringManager.h"
#include "game/progression/shop/ShopWin.h"
#include "game/progression/shop/ZUVRefundLimitManager.h"
#include "game/progression/toys/BoxButton.h"
#include "game/progression/toys/BoxOpen.h"
#include "game/village/TotalManager.h"
#include "game/village/camera/CameraZoomMove.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/AdButton.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

constexpr float kOfferHeight = 150;
constexpr int kAdCooldownMinutes = 5;
// Minutes between two ads for the free box, against five for the gem ad.
constexpr int kBoxCooldownMinutes = 30;
// The length of the tables of names, icons and description lines. All of them go by package
// number, so a new package needs an entry in each.
constexpr int kPackageCount = 6;

// The popup is shown and hidden as one object, backdrop and all.
Object* AsOne(const Window& frame) {
  // Only the root is left inactive. Backdrop and window are switched on beneath it, so that
  // activating the root alone brings up the whole popup.
  frame.root.Hidden();
  frame.backdrop->SetActive(true);
  frame.win->SetActive(true);
  return frame.root;
}

// References that the page builders share. The struct itself is a local of `BuildShop` and is gone
// when that returns, so click handlers must capture a member, as in `&shop = parts.shop`, and
// never `parts`.
struct ShopParts {
  ShopManager& shop;
  ShopWin& view;
  ShopStringManager& texts;
  IAPManager& store;
  PackageManager& packages;
};

// A card with an icon and a name, and a button on its right that says what it costs.
Widget<Button> Offer(const Node& list, std::string_view icon, Label*& name, std::string button,
                     Tone tone, bool priced = true) {
  // The label goes back through `name`, which lets the caller pick the slot it is stored in, and
  // the button is the return value.
  auto card = list.Card().Height(kOfferHeight).Pad(22, 10).Gap(18);
  card.Icon(icon, 104);
  name = card.Label(Text::Heading).Left();
  const auto pressed = card.Button(std::move(button), tone).Size(300, 124);
  pressed.Says("Buy");
  // Callers that write a price to `subline` need the two-line form, so they leave `priced` at
  // true.
  return priced ? pressed.TwoLines() : pressed;
}

// The word and the count that a box button shows while boxes are stored.
void StoredCount(BoxButton& box, Widget<Button> button) {
  // In the caption's place, and the count beside it.
  const Node lines(*button->caption->object().parent()->Get<Box>());
  box.freeText = lines.Label(Text::Caption).Says("FreeToUse").Hidden();
  // Big enough to read at a glance beside the caption.
  const auto count =
      Node(button.box()).Pill(palette::kHoney).Height(64).Pad(12, 4).FontSize(38).Hidden();
  // Both fields refer to the one pill, which starts hidden just as the word does.
  box.cntText = count;
  box.cnt = count;
  box.payCaption = &button->caption->object();
}

// An offer that is taken from a stored count while there is one, and else costs `jewNeed` gems.
BoxButton& StoredOrPriced(Widget<Button> button, int id, int jewNeed, Scene& scene) {
  // The `BoxButton` sits on the button it controls, and `id` says which stored count it draws on.
  // The button must already have two lines, because the price goes to its `subline`.
  auto& box = button.Add<BoxButton>();
  box.id = id;
  box.jewNeed = jewNeed;
  box.btn = button;
  box.gsl = &scene.Manager<GameSaveLoad>();
  box.payText = button->subline;
  // A need of 100 gives "<sprite=3> 100", the same form as the prices written out by hand on the
  // coins page.
  box.payText->SetText("<sprite=3> " + std::to_string(jewNeed));
  StoredCount(box, button);
  return box;
}

// Returns the row, so that a caller can put more beside the heading, as the boxes do with their
// info button.
Panel Heading(const Node& list, Label*& text) {
  auto row = list.Row(12).Pad(8, 10, 8, 0);
  text = row.Label(Text::Heading).Left();
  return row;
}

// Builds the panel at the top of the coins page: the gift with its button first, then the ticket
// and the gauge of watched ads. The whole panel becomes `presentBlank`, so hiding that hides the
// ticket part too.
void ThanksGift(const Node& list, ShopParts& parts, Scene& scene) {
  auto panel = list.Card(palette::kCream).Vertical().Pad(24, 16).Gap(10);
  parts.shop.presentBlank = panel;
  auto top = panel.Row(16);
  top.Icon("ui/gift", 96);
  auto lines = top.Column(4);
  parts.texts.texts[1] = lines.Label(Text::Heading).Left();
  auto count = lines.Row(10);
  parts.texts.texts[6] = count.Label(Text::Quiet).Left();
  parts.view.thanksGiftText = count.Label(Text::Heading).Width(kFit);
  const auto take = top.Button("thanks-gift", Tone::Gem).TwoLines().Size(260, 124);
  // The amount is asked of `JweChecker` and not written here, so a change there reaches this
  // label.
  take->subline->SetText("<sprite=3> " +
                         std::to_string(JweChecker::GetEarnCashByNum(GemEarn::ThanksGift)));
  parts.view.thanksGift = take;
  parts.texts.texts[5] = take->caption;
  // The first of two dots for the gift. The second is on the coins tab and is set in `BuildShop`.
  parts.view.presentAlert[0] = take.Dot();

  // The ticket: with it, no ad is ever needed.
  auto& ticket = scene.Manager<TicketManager>();
  auto pass = panel.Row(14);
  pass.Icon("ui/ticket", 72);
  auto passLines = pass.Column(2);
  ticket.text[0] = passLines.Label(Text::Body).Left();
  ticket.text[1] = passLines.Paragraph(Text::Small).Left();
  auto watched = panel.Row(14);
  ticket.text[2] = watched.Label(Text::Quiet).Left().Width(kFit);
  ticket.adCntSlider = watched.Gauge(palette::kHoney);
  parts.shop.ticket = &ticket;
}

// Fills the coins tab from top to bottom: the gift, the gem ad, four coin offers, then the paid
// and the free box. Widgets are stored by fixed index or appended to lists, so the order of the
// calls matters as well as the look.
void CoinsPage(const Node& page, ShopParts& parts, Scene& scene) {
  auto list = page.List();
  ThanksGift(list, parts, scene);
  ShopWin& view = parts.view;
  ShopStringManager& texts = parts.texts;
  // The slots must exist before the offers are built, because `Offer` writes through a reference
  // to one of them.
  texts.coinNames.resize(4);
  texts.boxNames.resize(2);

  Heading(list, texts.texts[4]);
  Label* gemAdName = nullptr;
  // Laid out by hand with the measures of `Offer`, because the button has to come from
  // `AddAdButton`.
  auto gemCard = list.Card().Height(kOfferHeight).Pad(22, 10).Gap(18);
  gemCard.Icon("ui/gem", 104);
  gemAdName = gemCard.Label(Text::Heading).Left();
  // This label shows an amount and no words, so it is set once here and gets no slot among the
  // texts.
  gemAdName->SetText("<sprite=3> " + std::to_string(JweChecker::GetEarnCashByNum(GemEarn::Ad)));
  const AdButton gems = AddAdButton(gemCard, AdSlot::Gems, "gem-ad");
  gems.button.TwoLines().Size(300, 124);
  // Beside the icon a long "watch" goes onto two lines before it gets small; its second line, the
  // cooldown, shows only once the icon has gone.
  gems.button->caption->wraps = true;
  gems.ad->minShouldWait = kAdCooldownMinutes;
  gems.ad->timeText = gems.button->subline;
  gems.ad->shopWin = &view;
  gems.ad->shopBtnAlertNum = ShopWin::kGems;
  view.jweAlert[0] = gems.button.Dot();
  // The gem ad is appended first and the free box second, both here and in `adBtnList`, so the two
  // lists stay in step.
  texts.watchADs.push_back(gems.button->caption);
  parts.shop.adBtnList.push_back(gems.ad);

  Heading(list, texts.texts[2]);
  // One hour, three, six and twelve.
  const auto hour = Offer(list, "ui/coin", texts.coinNames[0], "coins-1h", Tone::Gem);
  // The one-hour and twelve-hour offers can be taken from a stored count and go into `cashBtn`.
  // Those for three and six hours have a price only and go into `cashBtn2`. `coinNames` runs
  // through all four by length, so twelve hours is `coinNames[3]` but `cashBtn[1]`.
  view.cashBtn[0] = &StoredOrPriced(hour, BoxButton::kHourCoupons,
                                    JweChecker::GetUseCashByNum(GemSpend::CoinsOneHour), scene);
  view.cashBtn2[0] = Offer(list, "ui/coin", texts.coinNames[1], "coins-3h", Tone::Gem);
  // This price and the next are plain text, unlike the other two, which come from `JweChecker`. If
  // either price changes, the text here has to change with it.
  view.cashBtn2[0]->subline->SetText("<sprite=3> 100");
  view.cashBtn2[1] = Offer(list, "ui/coin", texts.coinNames[2], "coins-6h", Tone::Gem);
  view.cashBtn2[1]->subline->SetText("<sprite=3> 180");
  const auto halfDay = Offer(list, "ui/coin", texts.coinNames[3], "coins-12h", Tone::Gem);
  view.cashBtn[1] = &StoredOrPriced(halfDay, BoxButton::kHalfDayCoupons,
                                    JweChecker::GetUseCashByNum(GemSpend::CoinsTwelveHours), scene);

  auto boxes = Heading(list, texts.texts[3]);
  parts.shop.toyInfoBtn = boxes.PictureButton("box-odds", "ui/info", 64);
  const auto paid = Offer(list, "ui/gift", texts.boxNames[1], "box", Tone::Gem);
  // The two box arrays run in opposite orders: the paid box is `boxBtn[0]` but `boxNames[1]`, and
  // the free box is `boxBtn[1]` but `boxNames[0]`.
  view.boxBtn[0] = &StoredOrPriced(paid, BoxButton::kPaidBoxes,
                                   JweChecker::GetUseCashByNum(GemSpend::Box), scene);

  auto freeCard = list.Card().Height(kOfferHeight).Pad(22, 10).Gap(18);
  freeCard.Icon("ui/gift", 104).Tint(palette::kSky);
  texts.boxNames[0] = freeCard.Label(Text::Heading).Left();
  const AdButton box = AddAdButton(freeCard, AdSlot::ToyBox, "free-box");
  box.button.TwoLines().Size(300, 124);
  box.button->caption->wraps = true;
  box.ad->minShouldWait = kBoxCooldownMinutes;
  box.ad->timeText = box.button->subline;
  box.ad->shopWin = &view;
  // Tells the ad which of the shop's alerts it belongs to: `kBoxes` here, `kGems` for the gem ad
  // above.
  box.ad->shopBtnAlertNum = ShopWin::kBoxes;
  // While free boxes are stored, the button takes one of them instead of showing an ad.
  auto& stored = box.button.Add<BoxButton>();
  view.boxBtn[1] = &stored;
  stored.id = BoxButton::kFreeBoxes;
  stored.btn = box.button;
  // Where a paid box would have a price, this one has the ad to fall back on, so `jewNeed` and
  // `payText` are not set.
  stored.adBtn = box.ad;
  stored.gsl = &scene.Manager<GameSaveLoad>();
  StoredCount(stored, box.button);
  view.boxAlert[0] = box.button.Dot();
  texts.watchADs.push_back(box.button->caption);
  parts.shop.adBtnList.push_back(box.ad);
}

// Builds one card per package. A package has two numbers: its place on the page, from 0 to 5, and
// its product number, which the store goes by.
void PackagesPage(const Node& page, ShopParts& parts) {
  auto list = page.List();
  ShopStringManager& texts = parts.texts;
  // The sizes are set before the table below takes the addresses of single slots. Resizing one of
  // these vectors after that could move its slots and leave the table pointing at freed memory.
  texts.packageNames.resize(5);
  texts.packageNames2.resize(5);
  texts.removeadTexts.resize(2);
  // Which name each package carries.
  const std::array<Label**, kPackageCount> names{&texts.packageNames2[3], &texts.packageNames2[0],
                                                 &texts.packageNames2[1], &texts.packageNames2[2],
                                                 &texts.packageNames2[4], &texts.removeadTexts[0]};
  // Goes by package number, like the names above. Package 0 has the coin and `packageNames2[3]`,
  // package 5 the ticket and `removeadTexts[0]`.
  const std::array<std::string_view, kPackageCount> icons{
      "ui/coin", "ui/cat-happy", "ui/cat", "ui/cat-kind", "ui/mail", "ui/ticket"};
  for (int num = 0; num < kPackageCount; ++num) {
    // Gem products come first, from 0 up to `kFirstPackageProduct`, and the packages follow.
    // Package 2 is therefore product `kFirstPackageProduct + 2`.
    const int product = num + BuyManager::kFirstPackageProduct;
    auto card = list.Card()
                    .Height(kOfferHeight)
                    .Pad(22, 10)
                    .Gap(14)
                    .Named("package-" + std::to_string(num));
    card.Icon(icons[num], 104);
    *names[num] = parts.store.productNames[product] = card.Label(Text::Heading).Left();
    const auto info = card.PictureButton("info", "ui/info", 76);
    // `product` is copied into the handler, as each card needs its own number after the loop has
    // ended.
    info->onClick.Add([&shop = parts.shop, product] { shop.OpenPackageDetailWin(product); });
    const auto buy = card.Button("buy", Tone::Gem).Size(240, 110);
    // `purBtns` goes by product number, while the two package lists below go by the order of
    // appending, which is the package number.
    parts.store.purBtns[product] = buy;
    parts.packages.packageBtnList.push_back(buy);
    parts.packages.packageBtnTextList.push_back(buy->caption);
  }
}

// Covers the products before the first package, so here the loop number is the product number
// itself. The notice at the end of the list is the first of the two refund views.
void GemsPage(const Node& page, ShopParts& parts, ZUVRefundLimitView& notice) {
  auto list = page.List();
  for (int num = 0; num < BuyManager::kFirstPackageProduct; ++num) {
    Label* name = nullptr;
    // Made without a second line, so `subline` is not to be used on these buttons.
    const auto buy = Offer(list, "ui/gem", name, "gems-" + std::to_string(num), Tone::Gem, false);
    name->SetText(std::to_string(BuyManager::GemsOf(num)));
    // `Offer` needs a variable to write the label to, and from there it goes to the store under
    // the product number.
    parts.store.productNames[num] = name;
    parts.store.purBtns[num] = buy;
  }
  // The block and both of its paragraphs start hidden, so each has to be shown on its own before
  // any text is seen.
  auto block = list.Card(palette::kCream).Vertical().Pad(20, 12).Gap(6).Hidden();
  notice.bg = block;
  notice.texts = {block.Paragraph(Text::Small).Hidden(), block.Paragraph(Text::Small).Hidden()};
}

// One popup serves all packages, with a description card for each, kept in `packageDetailDescList`
// by package number. No card is hidden here, so the right one has to be picked when the popup
// opens.
void PackageDetail(const Kit& ui, ShopParts& parts, ZUVRefundLimitView& notice) {
  Window frame = ui.Popup("package-detail");
  frame.title.Says("PackageDetail");
  parts.shop.packageDetail = AsOne(frame);
  frame.close->onClick.Add([&shop = parts.shop] { shop.ClosePackageDetailWin(); });
  ShopStringManager& texts = parts.texts;
  // Seven slots for entries 0 to 6 of the table below, where each entry appears exactly once.
  texts.packageDetails.resize(7);
  // Each package's lines, by the entries of the description texts.
  const std::array<std::vector<int>, kPackageCount> lines{{{0}, {1}, {3, 2}, {5, 4}, {6}, {}}};
  for (int num = 0; num < kPackageCount; ++num) {
    auto desc =
        frame.body.Card().Vertical().Pad(24, 16).Gap(10).Named("desc-" + std::to_string(num));
    parts.shop.packageDetailDescList.push_back(desc);
    const int product = num + BuyManager::kFirstPackageProduct;
    // Packages without gems get no amount line, so a zero is not shown.
    if (const int gems = BuyManager::GemsOf(product); gems > 0) {
      desc.Label(Text::Heading)->SetText("<sprite=3> " + std::to_string(gems));
    }
    // The paragraphs appear in the order of the table, not of the entry numbers. For package 2,
    // entry 3 stands above entry 2, and package 5 has no entries at all.
    for (int entry : lines[num]) texts.packageDetails[entry] = desc.Paragraph();
    if (num == PackageId::Starter) texts.packageNames[3] = desc.Paragraph(Text::Quiet);
    if (num == PackageId::NoAds) {
      texts.removeadTexts[1] = desc.Label(Text::Heading);
      desc.Paragraph().Says("SkipAdDesc");
    }
  }
  // The second refund view, laid out like the one on the gems page but inside this popup.
  auto block = frame.body.Card(palette::kCream).Vertical().Pad(20, 12).Gap(6).Hidden();
  notice.bg = block;
  notice.texts = {block.Paragraph(Text::Small).Hidden(), block.Paragraph(Text::Small).Hidden()};
}

// What a box may hold: every item, with its chance in a box's first find and in a toy box's
// further finds.
void BoxOdds(const Kit& ui, ShopParts& parts) {
  Window frame = ui.Popup("box-odds");
  frame.title.Says("BoxOddsTitle");
  ShopManager& shop = parts.shop;
  shop.toyInfoWin = AsOne(frame);
  shop.toyInfoX = frame.close;
  // The same popup object as `toyInfoWin`, under a second name for the texts.
  parts.texts.shopDetailPercent = shop.toyInfoWin;
  frame.body.Paragraph(Text::Small).Says("BoxOddsNote");
  constexpr float kChanceWidth = 150;
  // The gap of 8, the side padding of 24 and the column width match those of the lines below. That
  // keeps the two headings above their columns, so change them together.
  auto heads = frame.body.Row(8).Pad(24, 0);
  heads.Spacer();
  heads.Label(Text::Quiet).Width(kChanceWidth).Says("BoxOddsFirst");
  heads.Label(Text::Quiet).Width(kChanceWidth).Says("BoxOddsMore");
  auto list = frame.body.List().Height(640);
  // Adds one item's line and leaves both chance labels without text. They are recorded in
  // `toyInfoChances` with the item's kind and id, so that they can be found and filled later.
  const auto line = [&](int kind, int id, std::string_view art, std::string nameKey) {
    auto row = list.Row(8).Pad(24, 4);
    row.Icon(art, 60);
    row.Label().Left().Says(std::move(nameKey));
    ShopManager::ItemChance chance{.kind = kind, .id = id};
    chance.first = row.Label(Text::Heading).Width(kChanceWidth);
    chance.extra = row.Label(Text::Heading).Width(kChanceWidth);
    shop.toyInfoChances.push_back(chance);
  };
  for (int id = 0; id < ToyDecoDataManager::toyTotal; ++id) {
    line(0, id, Format("icons/toy-{0}", id), Format("ToyName{0}", id));
  }
  // Ids start again at 0 for the decorations. Kind 1 is what tells them from the toys, which have
  // kind 0.
  for (int id = 0; id < ToyDecoDataManager::decoTotal; ++id) {
    line(1, id, Format("icons/deco-{0}", id), Format("DecoName{0}", id));
  }
}

// Builds the question that comes before a purchase. Closing the popup and pressing cancel both end
// in `CancelPurchase`, so there is no way of dismissing it through these buttons that leaves the
// purchase open.
void PurchaseConfirmation(const Kit& ui, IAPManager& store) {
  Window frame = ui.Popup("purchase", Layer::Alerts);
  frame.title.Says("PurchaseTitle");
  store.confirmWin = AsOne(frame);
  frame.close->onClick.Add([&store] { store.CancelPurchase(); });
  store.confirmText = frame.body.Label(Text::Heading);
  frame.body.Card(palette::kCream).Pad(24, 16).Paragraph().Says("PurchaseNoCharge");
  auto buttons = frame.body.Row(20);
  const auto cancel = buttons.Button("cancel", Tone::Close).Size(300, 124);
  cancel.Says("Cancel0");
  cancel->onClick.Add([&store] { store.CancelPurchase(); });
  const auto ok = buttons.Button("confirm").Size(300, 124);
  ok.Says("Buy");
  ok->onClick.Add([&store] { store.ConfirmPurchase(); });
}

}  // namespace

// Collects the managers, builds the window with its three tabs, then the three popups, and
// connects the events last. The vectors that are written by index are sized before the builders
// that fill them run.
void BuildShop(Scene& scene) {
  const Kit ui(scene);
  auto& shop = scene.Manager<ShopManager>();
  auto& texts = scene.Manager<ShopStringManager>();
  auto& refunds = scene.Manager<ZUVRefundLimitManager>();
  auto& store = scene.Manager<IAPManager>();
  auto& packages = scene.Manager<PackageManager>();
  scene.Manager<BoxOpen>();
  scene.Manager<TicketManager>();

  Window frame = ui.Window("shop", {.height = 1560});
  auto& view = frame.Add<ShopWin>();
  shop.shopWin = &view;
  shop.window = frame.win;
  view.bg = frame.backdrop;
  view.x = frame.close;
  const HudButton way = scene.Manager<Hud>().Take(SideButton::Shop);
  view.shopBtn = way.button;
  view.mainAlert = way.dot;
  // Entry 0 is the title. The coins page fills 1 to 6: the gift takes 1, 5 and 6, and the headings
  // take 2, 3 and 4.
  texts.texts.resize(7);
  texts.texts[0] = frame.title;

  ShopParts parts{shop, view, texts, store, packages};
  TabBar tabs = frame.body.Tabs();
  const Tab coins = tabs.Add("coins");
  const Tab bundles = tabs.Add("packages");
  const Tab gems = tabs.Add("gems");
  shop.toggle = tabs.group;
  coins.button.Says("Coin");
  bundles.button.Says("Packages");
  gems.button.Says("Gems");
  view.presentAlert[1] = coins.button.Dot();
  // Only the gift has a dot on the coins tab. The second entries for gems and boxes are null, so
  // code that goes through these arrays has to check for that.
  view.jweAlert[1] = view.boxAlert[1] = nullptr;

  // Both views must exist before references to them are passed on. The gems page gets the first
  // and the package details get the second.
  refunds.refundLimitViews.resize(2);
  CoinsPage(coins.page, parts, scene);
  PackagesPage(bundles.page, parts);
  GemsPage(gems.page, parts, refunds.refundLimitViews[0]);
  PackageDetail(ui, parts, refunds.refundLimitViews[1]);
  BoxOdds(ui, parts);
  PurchaseConfirmation(ui, store);

  packages.mcv = &scene.Manager<MoneyCalVal>();
  packages.money = &scene.Manager<Money>();
  packages.gsl = &scene.Manager<GameSaveLoad>();
  packages.sm = &shop;
  packages.lm = &scene.Manager<LetterManager>();
  packages.cam = &scene.Manager<CameraZoomMove>();
  packages.tm = &scene.Manager<TotalManager>();

  // Bought gems count like any others: the open shop starts again with them.
  scene.Manager<BuyManager>().onPurchased.Add([&shop](int) {
    // Without this check, a purchase that completes while the shop is closed would open it.
    if (shop.IsShowing()) shop.Open();
  });
  // Set before the events below are connected, so that the count is there when the first of them
  // arrives.
  refunds.productCount = BuyManager::kProductCount;
  store.onInitialized.Add([&refunds](const std::string& code) { refunds.OnIapInitialized(code); });
  // The refund notice follows the shop through events: a change of tab, the opening of the shop
  // and the opening of a package's details each reach the manager. Closing the details or the shop
  // hides the block again.
  tabs.group->onToggleChanged.Add([&refunds](int tab) { refunds.OnShopCategoryChanged(tab); });
  shop.onOpenShopWin.Add([&refunds] { refunds.OnOpenShopWin(); });
  shop.onCloseShopWin.Add([&refunds] { refunds.HideRefundLimitBlock(); });
  shop.onOpenPackageDetail.Add([&refunds](int product) { refunds.OnOpenPackageDetail(product); });
  shop.onClosePackageDetail.Add([&refunds] { refunds.HideRefundLimitBlock(); });
}

}  // namespace tovalin
