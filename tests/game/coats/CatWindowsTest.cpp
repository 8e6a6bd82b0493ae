/*
 * Plays the village's cat windows inside a running game and checks invitations, offered coats,
 * room for cats, energy and its ads. A test starts from a prepared village, acts through scripted
 * taps or by calling the game's objects directly, and then reads both the stored data and what the
 * windows show. Coats are compared as text and offers as copied numbers, because the objects
 * behind them do not last through Crash or Restart. The fixture's accessors look their object up
 * at every call, so they can be used again after such a break, whereas references taken before it
 * should not be.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "engine/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/coats/AddCatEnergy.h"
#include "game/coats/Coat.h"
#include "game/coats/windows/CatAddBtn.h"
#include "game/coats/windows/CatDetailWindow.h"
#include "game/coats/windows/CatListBlank.h"
#include "game/coats/windows/CatWindow.h"
#include "game/coats/windows/CatWindowPreview.h"
#include "game/coats/windows/RareCatWin.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/ads/ADButton.h"
#include "game/progression/shop/PackageManager.h"
#include "game/village/TotalManager.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/cats/CatDataManager.h"
#include "game/village/cats/SpawnCat.h"
#include "scenes/cats/Cats.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// In a form that outlasts the run.
std::string Worn(const Skin& coat) {
  // The text holds slot, picture name and the red and blue of the tint, so two coats that differ
  // only in green or in the look compare as equal.
  std::string text;
  for (const auto& [slot, look, picture, tint] : coat.pieces())
    text += Format("{0} {1} {2} {3}, ", slot, picture.name(), tint.r, tint.b);
  return text;
}
std::string Worn(const Skeleton* figure) { return Worn(*figure->skin()); }

// The early village has two cats each of kinds 0 and 1, one of kind 2, and room for nine.
class CatWindowsSlowTest : public testing::Test {
 protected:
  // The default argument lets TEST_F build the fixture without arguments, while a derived fixture
  // names another village. The member game is already constructed when this body runs its script.
  explicit CatWindowsSlowTest(const std::string& village = "early") {
    game.Do("include play/steps/enter-" + village + "-village.play");
  }

  PlayerData& player() { return game.Get<GameSaveLoad>().data; }
  CatWindow& window() { return game.Get<CatWindow>(); }
  AddCatEnergy& energy() { return game.Get<AddCatEnergy>(); }
  std::vector<CatData>& kinds() { return game.Get<CatDataManager>().catData; }
  std::vector<CatCtrl*>& cats() { return game.Get<TotalManager>().catList; }
  const Skeleton* Preview(int kind) { return window().cwp->catRandomPreview[kind]; }

  // Returns copies, so a list taken before a roll or a crash keeps the old numbers. Calling
  // value() also demands that every kind has an offer, so two empty offers cannot pass as equal.
  std::vector<SkinData> Offers() {
    std::vector<SkinData> offers;
    for (const CatData& kind : kinds()) offers.push_back(kind.catSkinSetted.value());
    return offers;
  }

  TestGame game;
};

TEST_F(CatWindowsSlowTest, KindsOpenWithTheirFacilities) {
  // Kinds and facilities do not run in step to the end: facility 12 opens kind 12, facility 13
  // opens no kind, and facility 14 opens kind 13. A devCnt of -1 means nothing is built, and then
  // no kind is open.
  for (const auto& [lastBuilt, lastOpen] :
       {std::pair{-1, -1}, {0, 0}, {12, 12}, {13, 12}, {14, 13}}) {
    player().devCnt = lastBuilt;
    window().SetAlert();
    for (int kind = 0; kind < kCatKindCount; ++kind)
      EXPECT_EQ(window().catAddBtn[kind]->open->activeSelf(), kind <= lastOpen) << lastBuilt;
  }
  EXPECT_EQ(CatWindow::CheckOpenDevNum(13), 14);
  EXPECT_EQ(CatWindow::CheckOpenCatNum(13), -1);
}

TEST_F(CatWindowsSlowTest, TheInvitedCatWearsTheOfferedCoatAndIsThereAfterACrash) {
  const LimitVal price = game.Get<MoneyCalVal>().needToMakeCatWithEffect;
  // Exactly one price, so the zero left after the invitation shows that the whole price was taken
  // once.
  game.Get<Money>().SetMoney(price);
  const auto offered = Worn(Preview(1));
  window().Invite(1);
  EXPECT_EQ(game.Get<Money>().GetMoney().num, 0);
  EXPECT_EQ(Worn(cats().back()->anim), offered);

  // Taken after the invitation, which has already rolled the next coat for kind 1. What must
  // survive the crash is this new offer, not the one just used up.
  const auto offers = Offers();
  const auto nextOffered = Worn(Preview(1));
  EXPECT_NE(nextOffered, offered);
  // Live cats stand in order of arrival, but after loading they stand by kind. The new cat of kind
  // 1 was last, and is now at index 4: two cats of kind 0 come first, then the three of kind 1.
  game.Crash();
  EXPECT_EQ(player().catCnt, 6);
  EXPECT_EQ(Worn(cats().at(4)->anim), offered);
  EXPECT_EQ(Offers(), offers);
  EXPECT_EQ(Worn(Preview(1)), nextOffered);
}

// Each kind owns a plain and a rare coat more, and is offered a rare one: after a restart the cats
// and the offers wear what they wore, from the stored numbers alone.
TEST_F(CatWindowsSlowTest, EveryKindsCoatsPlainAndRareComeBackFromTheFile) {
  CatWindowPreview& previews = *window().cwp;
  SpawnCat& spawner = game.Get<SpawnCat>();
  std::vector<std::string> offered, owned;
  for (int kind = 0; kind < kCatKindCount; ++kind) {
    // A reference, so the coats pushed below become owned ones in the game's own data, which
    // SaveData then writes.
    std::vector<SkinData>& coats = kinds()[kind].catSkinList;
    previews.SetRandomCatPreview(kind);
    coats.push_back(*kinds()[kind].catSkinSetted);
    // The rare roll has to come after the plain one, since the latest roll stays as the kind's
    // offer and the end of the test expects the rare mark on every kind.
    previews.GetRareCatSkin(kind, /*isShow=*/false);
    coats.push_back(*kinds()[kind].catSkinSetted);
    offered.push_back(Worn(*spawner.randomSkin[kind]));
    // Goes through the whole list, including coats the village began with, kind by kind and in
    // list order. That is the order in which the loaded cats stand, so owned can be compared by
    // index.
    for (const SkinData& coat : coats)
      owned.push_back(Worn(*ComposeCoat(CatRig(kind), kind, coat.rare, coat.skinNum)));
  }
  game.Get<CatDataManager>().SaveData();
  const auto offers = Offers();
  game.Crash();

  // An assertion that stops the test, because the loop below indexes cats() by the size of owned.
  ASSERT_EQ(cats().size(), owned.size());
  for (std::size_t cat = 0; cat < owned.size(); ++cat)
    EXPECT_EQ(Worn(cats()[cat]->anim), owned[cat]);
  game.Do("include play/steps/pass-title.play\ntap hud/cats");
  EXPECT_EQ(Offers(), offers);
  for (int kind = 0; kind < kCatKindCount; ++kind) {
    EXPECT_EQ(Worn(Preview(kind)), offered[kind]) << kind;
    EXPECT_TRUE(window().catAddBtn[kind]->rare->activeSelf()) << kind;
  }
}

TEST_F(CatWindowsSlowTest, NoCatComesUnpaidLockedOrBeyondItsLimitAndTheFifthIsRare) {
  Money& money = game.Get<Money>();
  // Money for one cat only. Kind 3 is still locked and must not spend it, the first invitation of
  // kind 0 does, and the second finds nothing left: 5 cats become 6.
  money.SetMoney(game.Get<MoneyCalVal>().needToMakeCatWithEffect);
  window().Invite(3);
  window().Invite(0);
  window().Invite(0);
  EXPECT_EQ(cats().size(), 6u);

  money.SetMoney({1, 100});  // So much that no price registers.
  // Kind 0 goes from three cats to four here, so its next offer, the fifth, is rare. The next call
  // brings that fifth cat and the one after it is refused, which leaves 8 cats in all.
  window().Invite(0);
  EXPECT_TRUE(window().catAddBtn[0]->rare->activeSelf());
  window().Invite(0);
  window().Invite(0);
  EXPECT_EQ(cats().size(), 8u);
  EXPECT_TRUE(kinds()[0].catSkinList.back().rare);
  EXPECT_EQ(window().catAddBtn[0]->inviteText->text(), "Max");

  // The eighth cat becomes the ninth with kind 1, and kind 2 is then refused because the village
  // is full, although money and the kind's own limit would allow it.
  window().Invite(1);
  window().Invite(2);
  EXPECT_EQ(cats().size(), 9u);
  game.Wait(0.1);
  EXPECT_FALSE(window().directoryAlert->activeSelf());
}

// Every live cat takes up room, those of the packages too: the early village holds nine in all,
// and the cap line counts as the top bar does.
TEST_F(CatWindowsSlowTest, PackageCatsTakeUpRoomAsInvitedOnesDo) {
  // Five cats, one from the package and three invited make the nine that fill the village.
  game.Get<Money>().SetMoney({1, 100});
  game.Do("tap hud/shop\ntap tab-packages\ntap package-1/buy\ntap purchase/confirm");
  for (const int kind : {0, 1, 2}) game.Do(Format("tap hud/cats\ntap kind-{0}/invite", kind));
  EXPECT_EQ(cats().size(), 9u);
  EXPECT_EQ(player().catCnt, 9);
  game.Do("tap hud/cats\nabsent kind-2/invite");
  EXPECT_EQ(window().catAddBtn[2]->inviteText->text(), "Build more");
  EXPECT_EQ(window().maxTextTop->text(), "<sprite=1> Max  9 / 9");
  EXPECT_TRUE(game.Get<Money>().pointText->text().starts_with("<sprite=0>  9 "));

  // The record counts a package's cat only at the next invite; the live cats still fill the room.
  game.Do("tap cats/close");
  // The new facility raises the cap. Two invited cats and one from the second package then bring
  // the nine to twelve.
  game.Get<TotalManager>().AddDev(facility::kCabinet);
  game.Do("wait 10\ntap question/cancel");
  for (const int kind : {0, 1}) game.Do(Format("tap hud/cats\ntap kind-{0}/invite", kind));
  game.Do("tap hud/shop\ntap tab-packages\ntap package-2/buy\ntap purchase/confirm");
  EXPECT_EQ(cats().size(), 12u);
  game.Do("tap hud/cats\nabsent kind-3/invite");
}

// A village stored under a looser rule, with more cats than its cap, keeps them all and invites
// again only once a facility raises the cap above them.
TEST_F(CatWindowsSlowTest, AVillageOverItsCapKeepsEveryCatAndInvitesOnceTheCapRises) {
  // Three packages with a cat each and two coats added by hand bring five cats to ten, one above
  // the cap of nine. The added coats become live cats only when the stored village is loaded.
  for (const int package : {1, 2, 3}) game.Get<PackageManager>().BuyPackage(package);
  for (int i = 0; i < 2; ++i) kinds()[2].catSkinList.push_back(kinds()[2].catSkinSetted.value());
  game.Get<CatDataManager>().SaveData();
  player().catCnt = 10;
  // The coats and the player's record are saved separately, so the changed catCnt needs this
  // second save before the restart.
  game.Get<GameSaveLoad>().SaveGameData();
  game.Restart();
  game.Do("include play/steps/pass-title.play");

  EXPECT_EQ(cats().size(), 10u);
  game.Get<Money>().SetMoney({1, 100});
  game.Do("tap hud/cats\nabsent kind-0/invite");
  EXPECT_EQ(window().maxTextTop->text(), "<sprite=1> Max  10 / 9");
  game.Do("tap cats/close");
  game.Get<TotalManager>().AddDev(facility::kCabinet);
  game.Do("wait 10\ntap question/cancel\ntap hud/cats\ntap kind-0/invite");
  EXPECT_EQ(cats().size(), 11u);
}

// A rare roll made through GetRareCatSkin in the restart test replaces the kind's offer. Looking
// at a sample must not, so all offers are compared and not just that of kind 2.
TEST_F(CatWindowsSlowTest, ASampleOfARareCoatLeavesTheOfferAlone) {
  const auto offers = Offers();
  game.Do("tap hud/cats\ntap kind-2/rare");
  EXPECT_TRUE(game.Get<RareCatWin>().desc[1]->IsActive());
  EXPECT_EQ(Offers(), offers);
}

// The village starts with three energy, so one change leaves 0. The new coat has to reach the cat
// itself, the detail window and the cat's entry in the list, and the change leaves different
// offers behind as well.
TEST_F(CatWindowsSlowTest, AChangedCoatShowsEverywhereCostsThreeAndIsKept) {
  const auto before = Worn(cats()[1]->anim);
  const auto offers = Offers();
  game.Do("tap hud/cats\ntap tab-mine\ntap cat-1\ntap cat-detail/change");
  auto& detail = game.Get<CatDetailWindow>();
  const auto after = Worn(cats()[1]->anim);
  EXPECT_NE(after, before);
  EXPECT_EQ(Worn(detail.catImage), after);
  EXPECT_EQ(Worn(detail.nowBlank->catImage), after);
  EXPECT_NE(Offers(), offers);
  EXPECT_EQ(player().energy, 0);

  // One point short of the cost: the change must be refused without taking the two points, and the
  // coat found after the crash must still be that of the paid change.
  player().energy = 2;
  detail.ChangeCatSkinNum();
  EXPECT_EQ(player().energy, 2);
  game.Crash();
  EXPECT_EQ(Worn(cats().at(1)->anim), after);
}

TEST_F(CatWindowsSlowTest, TimeRefillsEnergyAndCarriesTheRemainderOver) {
  struct Case {
    double minutesAgo;
    int energy;
    const char* countdown;
  };
  // A point takes ten minutes. After 15 minutes one point is added and the 5 left over count
  // towards the next, hence 04 : 59. After 25 the energy is full at 3 and the timer is cleared. A
  // start time in the future, -5, fills it too. The binding is named points because energy would
  // hide the fixture's energy().
  for (const auto& [minutesAgo, points, countdown] :
       {Case{0, 1, "09 : 59"}, Case{15, 2, "04 : 59"}, Case{25, 3, ""}, Case{-5, 3, ""}}) {
    player().energy = 1;
    player().energyTime = game.runtime().clock().UtcNow() - TimeSpan::Minutes(minutesAgo);
    window().Open(0, false);
    const Label& timer = *energy().energyTimeText[0];
    EXPECT_EQ(player().energy, points) << minutesAgo;
    EXPECT_EQ(timer.IsActive() ? timer.text() : "", countdown);
    EXPECT_EQ(player().energyTime.has_value(), points < 3);
  }
}

TEST_F(CatWindowsSlowTest, TheCountdownStartsOverUntilTheEnergyIsFull) {
  const auto offers = Offers();
  // Two rerolls take the energy from 3 to 1. The 595 seconds away stop just short of the 600 for a
  // point, so the wait of 7 seconds below crosses the mark while the window is open.
  game.Do("tap hud/cats\ntap reroll\ntap reroll\naway 595");
  EXPECT_NE(Offers(), offers);
  EXPECT_EQ(player().energy, 1);
  game.Wait(7);
  EXPECT_EQ(player().energy, 2);
  EXPECT_EQ(energy().energyTimeText[0]->text().substr(0, 6), "09 : 5");

  // Added energy may exceed the maximum: 2 and 3 make 5 of 3. No refill is due then, so the start
  // time must be gone.
  energy().EnergyAdd(3);
  game.Wait(2);
  EXPECT_EQ(energy().energyText[1]->text(), "<sprite=9>  5 / 3");
  EXPECT_FALSE(player().energyTime);
}

TEST_F(CatWindowsSlowTest, EnergyIsBoughtOnlyWithEnoughGemsAndSurvivesACrash) {
  auto& wallet = game.Get<JweChecker>();
  // Tops the wallet up to exactly 299. A purchase costs 150 and gives 10 energy, so the first
  // leaves 149 gems and 13 energy, and a second is one gem short.
  wallet.AddJweByCoupon(299 - wallet.JweNow());
  game.Do("tap hud/cats\ntap offers/add-energy\ntap energy/buy");
  EXPECT_FALSE(energy().buyEnergy->interactable);
  // Called directly because the button is already disabled. The method has to refuse by itself, or
  // the totals after the crash would differ.
  energy().EnergyBuy();
  game.Crash();
  EXPECT_EQ(player().energy, 13);
  EXPECT_EQ(game.Get<JweChecker>().JweNow(), 149);
}

TEST_F(CatWindowsSlowTest, TheAdsComeBackADayAfterTheFirstEvenWithThePanelOpen) {
  player().energyADCnt = 2;
  // Half a minute short of a full day. The text rounds this up to 1 h, and waiting 32 seconds
  // passes the mark without the panel being reopened.
  player().energyADTime = game.runtime().clock().UtcNow() - TimeSpan::Minutes(24 * 60 - 0.5);
  game.Do("tap hud/cats\ntap offers/add-energy");
  EXPECT_FALSE(energy().adBtn->isOn);
  EXPECT_EQ(energy().energyRefillTime->text(), "Refills in 1 h");
  game.Wait(32);
  EXPECT_TRUE(energy().adBtn->isOn);
  EXPECT_EQ(player().energyADCnt, 0);
}

class FullCatListSlowTest : public CatWindowsSlowTest {
 protected:
  FullCatListSlowTest() : CatWindowsSlowTest("full") {}
};

TEST_F(FullCatListSlowTest, RareAndSpecialCatsKeepTheirCoatsAndTheLastCatCanBeFound) {
  auto& detail = game.Get<CatDetailWindow>();
  game.Do("tap hud/cats\ntap tab-mine\ntap cat-4");
  detail.ChangeCatSkinNum();
  // The last cat lies below the visible part of the list, so two drags scroll up to it, with a
  // pause after each before the tap.
  game.Do(
      "tap cat-detail/close\ndrag 270 700 270 250\nwait 1\ndrag 270 700 270 250\nwait 1\ntap "
      "cat-47");
  detail.ChangeCatSkinNum();
  EXPECT_TRUE(detail.disableText->IsActive());
  // Neither attempt, on cat 4 or on cat 47, may cost energy, so all three points remain.
  EXPECT_EQ(player().energy, 3);

  game.Do("tap cat-detail/find\nwait 0.1");
  EXPECT_FALSE(window().window->IsActive());
  EXPECT_EQ(game.scene().camera().size, 12);
  EXPECT_FALSE(game.Get<CameraZoomMove>().movingFix);
}

}  // namespace
}  // namespace tovalin
