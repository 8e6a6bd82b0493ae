/*
 * Checks the collection's rewards, the sticker shop and the sticker drawings on a village restored
 * from a fixture. The tests write counters and stars straight into the live save data, let the
 * managers refresh their views, and compare what is paid, shown and kept. Stars tie the parts
 * together: collection rows pay them out and sticker packs cost them, while buying a pack moves a
 * collection row on. Several tests crash or restart the game to see what was really saved.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/Object.h"
#include "engine/draw/Particles.h"
#include "engine/draw/PictureData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/away/ReturnManager.h"
#include "game/progression/collection/CollectDataList.h"
#include "game/progression/collection/CollectManager.h"
#include "game/progression/collection/CollectRow.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/stickers/StickerArt.h"
#include "game/progression/stickers/StickerBuyDataManager.h"
#include "game/progression/stickers/StickerManager.h"
#include "game/progression/wallpaper/WallpaperManager.h"
#include "game/progression/wallpaper/ZUVImageGrid.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

constexpr std::string_view kVillage = "restore fixtures/early.json";

TEST(CollectManager, ARowPaysOneLevelPerPressWhileItsCounterReachesTheGoal) {
  TestGame game;
  game.Do(kVillage);
  auto& collection = game.Get<CollectManager>();
  CollectData& row = game.Get<CollectDataList>().dataList[0];
  // The goal is questNum times level. With a counter of 12 the first press leads to level 2 and
  // goal 10, which 12 still reaches; the second leads to level 3 and goal 15, which it does not.
  row = {.questNum = 5, .level = 1, .now = 12, .goal = 5};
  // The row was written behind the manager's back, so the view has to be refreshed before its
  // button and mark are read.
  collection.Setting();
  const RewardBlank& view = collection.collectWin->rewardBlanks[0];
  const int stars = collection.gsl->data.star;
  const int gems = game.Get<JweChecker>().JweNow();
  ASSERT_TRUE(view.rewardBtn->interactable);
  EXPECT_TRUE(collection.collectAlert->activeSelf());

  const struct {
    int level, goal;
    bool enabled;
  } presses[] = {{2, 10, true}, {3, 15, false}};
  for (const auto& [level, goal, enabled] : presses) {
    SCOPED_TRACE(level);
    collection.GetReward(0);
    EXPECT_EQ(row.level, level);
    EXPECT_EQ(row.goal, goal);
    EXPECT_EQ(view.rewardBtn->interactable, enabled);
    EXPECT_EQ(collection.gsl->data.star, stars + level - 1);
    EXPECT_EQ(game.Get<JweChecker>().JweNow(), gems + CollectManager::kRewardGems * (level - 1));
  }
  // The bar runs from the last goal to the next one and not from zero: (12 - 10) / (15 - 10) is
  // 0.4, where 12 / 15 would be 0.8.
  EXPECT_FLOAT_EQ(view.bar->fill, 0.4f);
  // A press that the button would not allow pays nothing.
  collection.GetReward(0);
  EXPECT_EQ(row.level, 3);

  // Both the levels and the stars outlast a crash.
  game.Crash();
  EXPECT_EQ(game.Get<CollectDataList>().dataList[0].level, 3);
  EXPECT_EQ(game.Get<GameSaveLoad>().data.star, stars + 2);
}

// While the mission to open the wallpaper maker stands, the collection leads there until it is met.
// The gems of a reward go with the window, and do not scatter over the sticker shop it leads to.
TEST(CollectManager, TheRewardsGemsGoWithTheWindow) {
  TestGame game;
  game.Do("include play/steps/enter-early-village.play");
  auto& collection = game.Get<CollectManager>();
  game.Do("tap hud/collection\ntap quest-0/collect");
  const Particles& gems = *collection.ce->effect[ClickEffect::kGems];
  // Asserted so that the last check cannot pass merely because the gems never started.
  ASSERT_TRUE(gems.IsPlaying());
  game.Do("tap collection/sticker-shop");
  EXPECT_FALSE(gems.IsPlaying());
}

TEST(CollectManager, TheWallpaperMissionDecidesTheCollectionMark) {
  TestGame game;
  game.Do(kVillage);
  auto& collection = game.Get<CollectManager>();
  auto& missions = game.Get<MissionDataManager>();
  const auto wallpaper = std::ranges::find(
      missions.missionDataList, MissionCode::OpenWallpaperMaker, &MissionData::missionCode);
  ASSERT_NE(wallpaper, missions.missionDataList.end());
  // The current mission is held as an index into the list, hence the distance from its beginning.
  missions.curMissionID = static_cast<int>(wallpaper - missions.missionDataList.begin());
  auto& rows = game.Get<CollectDataList>().dataList;
  collection.gsl->data.star = 0;  // No sticker to buy either.

  const struct {
    bool cleared, rewardWaits, marked;
  } cases[] = {{false, false, true}, {true, true, false}};
  // While this mission is the current one it alone decides the mark: open, it marks the collection
  // with no reward waiting; cleared, it leaves the mark off although every row has reached its
  // goal.
  for (const auto& [cleared, rewardWaits, marked] : cases) {
    SCOPED_TRACE(cleared);
    wallpaper->clear = cleared;
    for (CollectData& row : rows) row.now = rewardWaits ? row.goal : 0;
    collection.Setting();
    EXPECT_EQ(collection.collectAlert->activeSelf(), marked);
  }
}

TEST(CollectManager, TheStickerRowFollowsThePacksOwnedAtStart) {
  TestGame game;
  game.Do(kVillage);
  auto& packs = game.Get<StickerBuyDataManager>();
  // Seven packs with a step of 3 pass the goals 3 and 6, which puts the row at level 3 with goal
  // 9. The row's counter is not written here: the restart has to count the packs again.
  for (int id : {0, 3, 4, 8, 9, 11, 20}) packs.stickerDataList[id].get = true;
  packs.SaveData();
  game.Get<CollectDataList>().Row(CollectRow::StickersOwned).questNum = 3;
  game.Get<CollectDataList>().SaveData();
  game.Restart();
  const CollectData& row = game.Get<CollectDataList>().Row(CollectRow::StickersOwned);
  EXPECT_EQ(row.now, 7);
  EXPECT_EQ(row.level, 3);
  EXPECT_EQ(row.goal, 9);
}

// The village is restored before anything of its scene is looked up.
struct Restored {
  Restored() { game.Do(kVillage); }
  TestGame game;
};

// Restored is a base class so that it is built before the members. The references below are then
// looked up in the restored village and not in the scene before it.
class Stickers : public testing::Test, protected Restored {
 protected:
  Stickers() { stickers.Open(); }

  StickerManager& stickers = game.Get<StickerManager>();
  StickerShopUI& shop = *stickers.shopInventoryUI;
  int& stars = game.Get<GameSaveLoad>().data.star;
  std::vector<StickerData>& packs = game.Get<StickerBuyDataManager>().stickerDataList;
};

TEST_F(Stickers, APackIsBoughtOnlyWithEnoughStarsAndOnlyOnce) {
  const CollectData& row = game.Get<CollectDataList>().Row(CollectRow::StickersOwned);
  const int counted = row.now;
  stars = 7;
  // The stars were set directly, so the shop must be refreshed before its buttons show what 7
  // stars can buy. Pack 8 costs exactly 7 and pack 6 costs more.
  shop.Setting(true);
  EXPECT_FALSE(shop.stickerPacks[6].has->interactable);
  EXPECT_TRUE(shop.stickerPacks[8].has->interactable);

  // Called past the disabled button, to show that BuySticker checks the stars itself.
  stickers.BuySticker(6);
  EXPECT_FALSE(packs[6].get);
  stickers.BuySticker(8);
  EXPECT_TRUE(packs[8].get);
  EXPECT_EQ(stars, 0);
  EXPECT_EQ(row.now, counted + 1);
  EXPECT_FALSE(shop.stickerPacks[8].has->interactable);
  EXPECT_EQ(shop.stickerPacks[8].hasText->text(), "Owned");
  ASSERT_THAT(shop.stickerEditorAlerts, testing::SizeIs(1));
  EXPECT_TRUE(shop.stickerEditorAlerts[0]->activeSelf());

  // Enough stars for a second purchase, so the refusal rests on the pack being owned. They are not
  // saved, and the crash below brings back the 0 left by the purchase.
  stars = 20;
  stickers.BuySticker(8);
  EXPECT_EQ(stars, 20);
  EXPECT_EQ(row.now, counted + 1);

  // The pack and its price were kept together, as the purchase left them.
  game.Crash();
  EXPECT_TRUE(game.Get<StickerBuyDataManager>().stickerDataList[8].get);
  EXPECT_EQ(game.Get<GameSaveLoad>().data.star, 0);
}

TEST_F(Stickers, OnlyThePickerHandsOnAStickerAndOnlyOwnedPacksOpenOutsideTheShop) {
  packs[2].get = true;
  // Lights the marks on purpose, so that the later check can see them go out.
  shop.SetStickerBuyAlert(true);
  const Image& cell = *game.Get<WallpaperManager>().imgGrid->imgs[0].stickerImg;
  const Picture before = cell.picture;
  StickerPackShow& page = *shop.spUI->stickerPackPages[2];

  // The first argument opens the inventory as a shop. There a pack that is not owned can be looked
  // into, but pressing a sticker leaves the wallpaper cell as it was.
  shop.ShopInventoryOpen(true, false);
  EXPECT_TRUE(shop.stickerPacks[5].btn->interactable);
  shop.OpenPack(2);
  page.stickerBtns[1]->onClick.Raise();
  EXPECT_EQ(cell.picture, before);

  // Outside the shop, packs that are not owned are locked and the buy buttons are hidden, in the
  // editor or not. The loop ends with inEditor true, and the picking below relies on that mode.
  for (bool inEditor : {false, true}) {
    shop.ShopInventoryOpen(false, inEditor);
    EXPECT_FALSE(shop.stickerPacks[5].btn->interactable);
    EXPECT_TRUE(shop.stickerPacks[2].btn->interactable);
    EXPECT_FALSE(shop.stickerPacks[2].has->object().activeSelf());
  }
  // Picking leads away from the shop, and its marks go out.
  EXPECT_FALSE(shop.stickerEditorAlerts[0]->activeSelf());
  shop.OpenPack(2);
  page.stickerBtns[1]->onClick.Raise();
  EXPECT_EQ(cell.picture, StickerPicture(2, 1));
  EXPECT_FALSE(shop.win->activeSelf());
  EXPECT_FALSE(shop.spUI->win->activeSelf());
  // The count is one past the last index, so this checks the upper bound.
  shop.OpenPack(kStickerPackCount);  // Nothing there.
  EXPECT_FALSE(shop.spUI->win->activeSelf());
}

// Time away stops counting while the shop is open, and counts again once it is closed.
TEST_F(Stickers, ClosingTheShopLetsTimeAwayCountAgain) {
  auto& gsl = game.Get<GameSaveLoad>();
  EXPECT_TRUE(gsl.isCapture);
  stickers.CloseMenu();
  EXPECT_FALSE(gsl.isCapture);
  // Ten minutes away bring up the return button, which needs isCapture to be false again.
  game.Away(600);
  EXPECT_TRUE(game.Get<ReturnManager>().returnBtn->object().IsActive());
}

TEST(StickerArt, EveryStickerIsItsOwnDrawingWithAnEdge) {
  TestGame game;
  std::set<std::string> drawings;
  for (int pack = 0; pack < kStickerPackCount; ++pack) {
    ASSERT_GE(StickerCount(pack), 4);
    for (int i = 0; i < StickerCount(pack); ++i) {
      const Picture sticker = StickerPicture(pack, i);
      ASSERT_TRUE(sticker);
      // The set compares the SVG text itself, so two stickers with the same drawing fail even if
      // their names differ.
      EXPECT_TRUE(drawings.insert(sticker.data()->svg).second) << sticker.name();
    }
  }
  // Pack 0 has four stickers, 0 to 3, so index 4 gives an empty picture, as does a pack past the
  // last.
  EXPECT_FALSE(StickerPicture(0, 4));
  EXPECT_FALSE(StickerPicture(kStickerPackCount, 0));

  // The edge is white, widens the strokes, and leaves faint shadows out.
  const std::string edged = StickerSvg(
      R"(<svg width="10" height="20" viewBox="0 0 10 20"><ellipse opacity="0.14" fill="#000"/>)"
      R"(<path fill="#f00" stroke-width="3"/></svg>)",
      4);
  // Width and height grow by the same 14, from 10 to 24 and from 20 to 34, to make room for the
  // edge.
  EXPECT_THAT(edged, testing::HasSubstr(R"(width="24" height="34")"));
  // The edge of 4 is added on both sides of the stroke: 3 + 2 * 4 = 11. The original path is drawn
  // as well, with its own colour and width.
  EXPECT_THAT(edged, testing::HasSubstr(R"(<path fill="#ffffff" stroke-width="11"/>)"));
  EXPECT_THAT(edged, testing::HasSubstr(R"(<path fill="#f00" stroke-width="3"/>)"));
  EXPECT_THAT(edged, testing::Not(testing::HasSubstr("ellipse")));

  // Every paint of the edge is the one colour, no part of it is faint, and its ids are its own;
  // only shapes of a single tag count as shadows.
  const std::string painted = StickerSvg(
      R"(<svg width="10" height="10"><g id="a" fill="none" stroke="none" fill-opacity=".5">)"
      R"(<circle fill="#123" opacity="0.3"></circle><rect opacity="1"/></g></svg>)",
      1);
  // The copy's id gets a prefix because ids must be unique within one drawing. A fill of none
  // stays none, while the stroke turns white even where there was none.
  EXPECT_THAT(painted, testing::HasSubstr(R"(<g id="edge-a" fill="none" stroke="#ffffff" >)"));
  // The faint circle stays in the edge because it has a separate closing tag; it loses its opacity
  // and is painted solid.
  EXPECT_THAT(painted, testing::HasSubstr(R"(<circle fill="#ffffff" ></circle><rect />)"));
  EXPECT_THAT(painted, testing::HasSubstr(
                           R"(<g id="a" fill="none" stroke="none" fill-opacity=".5">)"
                           R"(<circle fill="#123" opacity="0.3"></circle><rect opacity="1"/>)"));
}

}  // namespace
}  // namespace tovalin
