/*
 * Checks toys and decorations from the boxes that give their parts to the list rows where parts
 * become levels. Tests mostly write parts and levels straight into the shared ToyDecoDataManager,
 * have ToyWin and DecoWin refill their rows from it, then read the rows, the dots and the toys in
 * the village. Box tests read the text that RandomItem returns, one record to each find, and hand
 * such text to OpenBox to play it in the window. A crash in the middle of a test shows what had
 * been saved by then.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/interface/ToggleGroupColor.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/collection/CollectDataList.h"
#include "game/progression/collection/CollectRow.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/toys/BoxButton.h"
#include "game/progression/toys/BoxOpen.h"
#include "game/progression/toys/DecoWin.h"
#include "game/progression/toys/ToyBlank.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/progression/toys/ToyWin.h"
#include "game/village/TotalManager.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/development/DevWindow.h"
#include "game/village/facilities/CtrlParent.h"
#include "game/village/squares/SquareCtrl.h"
#include "game/village/toys/Toy.h"
#include "scenes/kit/Kit.h"
#include "support/Legibility.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// One find in a box: kind 0 is a toy and kind 1 a decoration, id is its index among its kind,
// parts is how many were found, and before is how many were held until this record.
struct Record {
  int kind, id, parts, before;
};

// Splits box text into records, so "0/0/5/18#1/3/6/0#" gives {0, 0, 5, 18} and {1, 3, 6, 0}, and
// an empty text gives none. The last record needs its '#' as well, since the loop ends by stepping
// past that sign to the end of the text.
std::vector<Record> Records(const std::string& text) {
  std::vector<Record> records;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('#', at);
    Record r{};
    // All four numbers must be read. A record with a field missing fails here, and Record r{}
    // leaves zeros in the fields not reached.
    EXPECT_EQ(std::sscanf(text.substr(at, end - at).c_str(), "%d/%d/%d/%d", &r.kind, &r.id,
                          &r.parts, &r.before),
              4);
    records.push_back(r);
    at = end + 1;
  }
  return records;
}

// The play script runs in the constructor, so the village is already there when the fixture's
// other members look up their objects.
struct EarlyVillage : TestGame {
  EarlyVillage() { Do("include play/steps/enter-early-village.play"); }
};

class ToysAndBoxesTest : public testing::Test {
 protected:
  // A toy number is turned into a square and a place on that square by ToyWin. The lookup runs at
  // each call, so it also finds the new toy after a crash.
  Toy& ToyInVillage(int num) {
    return *game.Get<TotalManager>()
                .squareCtrl[ToyWin::GetSquareNum(num)]
                ->toyList[ToyWin::GetToyNum(num)];
  }
  // Tab 1 holds the toys and tab 2 the decorations. The frame after Open lets the window take
  // effect before a test reads or taps it.
  void OpenList(int tab) {
    game.Get<DevWindow>().Open(tab);
    game.RunFrame();
  }

  // Must stay the first member: the references below are initialised from it, in order of
  // declaration. They belong to the game before any Crash, so after one the tests fetch their
  // objects with Get again.
  EarlyVillage game;
  ToyDecoDataManager& data = game.Get<ToyDecoDataManager>();
  ToyWin& toys = game.Get<ToyWin>();
  DecoWin& decos = game.Get<DecoWin>();
  StringManager& text = game.Get<StringManager>();
};

TEST_F(ToysAndBoxesTest, RowsFollowPartsLevelsAndTheFacilityGates) {
  // With devCnt at 4, toy 7 is still locked though it has 40 parts, which shows that the facility
  // gate and the parts are judged apart.
  game.Get<GameSaveLoad>().data.devCnt = 4;
  data.toyPartsList[7] = 40;
  data.decoPartsList[9] = 10;
  data.decoPartsList[2] = 3;
  // Toy 1 stands at the top level with parts to spare, so its disabled button is due to the level
  // and not to a lack of parts.
  data.toyLevelList[1] = 10;
  data.toyPartsList[1] = 500;
  OpenList(1);
  // Checks that GetSquareNum and GetToyNum together lead every number to the toy with that same
  // ID. ToyInVillage relies on it in the tests below.
  for (int n = 0; n < ToyDecoDataManager::toyTotal; ++n) EXPECT_EQ(ToyInVillage(n).toyID, n);

  const std::string locked = Format(text.GetLang("NeedDev{0}"), text.GetLang("DevName5"));
  EXPECT_EQ(toys.blanks[7]->progressText->text(), locked);
  EXPECT_FALSE(toys.blanks[7]->progressBtn->interactable);
  EXPECT_EQ(toys.blanks[1]->progressText->text(), text.GetLang("Clear"));
  EXPECT_FALSE(toys.blanks[1]->progressBtn->interactable);
  EXPECT_EQ(toys.blanks[0]->progressText->text(), text.GetLang("Create"));
  // Decoration 9 has its 10 parts, so its row names the missing facility. With 9 parts, further
  // down, the same row shows the count instead.
  EXPECT_EQ(decos.blanks[9]->progressText->text(), text.GetLang("NeedDev"));
  EXPECT_EQ(decos.blanks[2]->progressText->text(), "3 / 10");
  EXPECT_FALSE(decos.blanks[2]->isShowing->interactable);
  toys.LevelUp(7);  // A locked toy refuses even a call that skips its button.
  EXPECT_EQ(data.toyLevelList[7], 0);

  toys.SetAlert();
  EXPECT_TRUE(toys.alert);  // The locked toy counts for the dot, as its parts are there.
  data.decoPartsList[9] = 9;
  decos.Setting();
  EXPECT_EQ(decos.blanks[9]->progressText->text(), "9 / 10");

  // Setting reads devCnt anew. At 5 the gate of toy 7 opens, and the 40 parts it already had are
  // enough to make it.
  game.Get<GameSaveLoad>().data.devCnt = 5;
  toys.Setting();
  EXPECT_EQ(toys.blanks[7]->progressText->text(), text.GetLang("Create"));
  EXPECT_TRUE(toys.blanks[7]->progressBtn->interactable);
}

TEST_F(ToysAndBoxesTest, MakingAToyPutsItInTheVillageAndLevellingKeepsTheListOpen) {
  // Toy 0 could be made in this village, which would keep the dot lit to the end. Without parts it
  // leaves toy 4 as the one that decides the dot.
  data.toyPartsList[0] = 0;
  // 35 parts pay for two steps: making costs 10 and leaves 25, level 2 costs 20 and leaves 5, and
  // the next level asks for 30.
  data.toyPartsList[4] = 35;
  OpenList(1);
  EXPECT_TRUE(toys.directoryAlert->activeSelf());
  EXPECT_FALSE(ToyInVillage(4).IsActive());
  EXPECT_EQ(toys.blanks[4]->progressText->text(), text.GetLang("Create"));

  game.Do("tap toy-4/make");
  EXPECT_EQ(data.toyLevelList[4], 1);
  EXPECT_EQ(data.toyPartsList[4], 25);
  EXPECT_TRUE(ToyInVillage(4).IsActive());
  // The first make closes the list and sends the camera to the new toy, holding it there while the
  // effect plays. A later level does neither.
  DevWindow& list = game.Get<DevWindow>();
  EXPECT_FALSE(list.devWin->activeSelf());
  EXPECT_TRUE(list.makeToyDecoEffect->object().activeSelf());
  const CameraZoomMove& camera = *game.Get<TotalManager>().cam;
  EXPECT_EQ(camera.object().position, ToyInVillage(4).object().WorldPosition());
  EXPECT_TRUE(camera.movingFix);
  game.Wait(1.2);
  EXPECT_FALSE(list.makeToyDecoEffect->object().activeSelf());
  EXPECT_FALSE(camera.movingFix);  // The player has the camera back.

  // Making the toy closed the list, so it has to be opened again before the row can be tapped.
  OpenList(1);
  game.Do("tap toy-4/make");
  EXPECT_EQ(data.toyLevelList[4], 2);
  EXPECT_EQ(data.toyPartsList[4], 5);
  EXPECT_TRUE(list.devWin->activeSelf());
  EXPECT_EQ(toys.blanks[4]->progressText->text(), "5 / 30");
  EXPECT_FALSE(toys.directoryAlert->activeSelf());  // Nothing is left to raise.

  // Hiding keeps the level. The crash follows at once, so both the level and the hidden state must
  // have been saved without waiting.
  game.Do("tap toy-4/show");
  EXPECT_FALSE(ToyInVillage(4).IsActive());
  game.Crash();
  EXPECT_EQ(game.Get<ToyDecoDataManager>().toyLevelList[4], 2);
  EXPECT_FALSE(ToyInVillage(4).IsActive());
}

// The top level is the last, even for a call that skips the disabled button, for a level past it
// would make the saved levels unreadable.
TEST_F(ToysAndBoxesTest, NothingRisesPastTheTopLevel) {
  data.toyLevelList[2] = data.decoLevelList[2] = 10;
  // 500 parts are plenty, so a refusal can come only from the level. Comparing level and parts
  // together also shows that a refused call spends nothing.
  data.toyPartsList[2] = data.decoPartsList[2] = 500;
  OpenList(1);
  toys.LevelUp(2);
  decos.LevelUp(2);
  EXPECT_EQ(std::pair(data.toyLevelList[2], data.toyPartsList[2]), std::pair(10, 500));
  EXPECT_EQ(std::pair(data.decoLevelList[2], data.decoPartsList[2]), std::pair(10, 500));
}

// Each tab has a dot of its own, which says that something on that tab can be made or raised, and
// goes out once nothing there can.
TEST_F(ToysAndBoxesTest, EachTabLightsItsOwnDot) {
  struct Case {
    int toyParts, decoParts;
    bool toyDot, decoDot;
  };
  for (const Case& c : {Case{10, 0, true, false}, Case{0, 10, false, true},
                        Case{10, 10, true, true}, Case{0, 0, false, false}}) {
    // The village starts with parts of its own and each case leaves some behind, so all four lists
    // are cleared before the two entries that count are set.
    data.toyPartsList.assign(ToyDecoDataManager::toyTotal, 0);
    data.toyLevelList.assign(ToyDecoDataManager::toyTotal, 0);
    data.decoPartsList.assign(ToyDecoDataManager::decoTotal, 0);
    data.decoLevelList.assign(ToyDecoDataManager::decoTotal, 0);
    // 10 parts are just what making an item at level 0 costs, so this one item is enough to light
    // its tab's dot.
    data.toyPartsList[3] = c.toyParts;
    data.decoPartsList[1] = c.decoParts;
    OpenList(0);
    EXPECT_EQ(toys.directoryAlert->activeSelf(), c.toyDot) << c.toyParts << " " << c.decoParts;
    EXPECT_EQ(decos.directoryAlert->activeSelf(), c.decoDot) << c.toyParts << " " << c.decoParts;
  }

  // The last case left every list at zero, so this decoration is the one thing that can be made.
  // Making it spends all 10 parts, and the next opening finds nothing to raise.
  data.decoPartsList[1] = 10;
  OpenList(2);
  game.Do("tap deco-1/make");
  OpenList(2);
  EXPECT_FALSE(decos.directoryAlert->activeSelf());  // The decoration was the last to raise.
}

TEST_F(ToysAndBoxesTest, HidingAToyFirstSendsItsCatAway) {
  data.toyLevelList[0] = 1;
  // With true the toy is shown; the later call without it turns the shown toy off.
  toys.Show(0, true);
  Toy& toy = ToyInVillage(0);
  toy.SetCatMoveToThis(&game.Get<CatCtrl>());
  // The cat has to be on the toy first, or the check for nullptr after hiding would pass without
  // proving anything.
  ASSERT_EQ(toy.cat, &game.Get<CatCtrl>());
  toys.Show(0);
  EXPECT_EQ(toy.cat, nullptr);
  EXPECT_TRUE(toy.isNotUsed);
  EXPECT_FALSE(toy.IsActive());
}

TEST_F(ToysAndBoxesTest, InformationListsEveryLevel) {
  // The bonus grows by 10 points a level up to level 6, by 20 up to level 9, and by 30 for the
  // last, ending at 150.
  EXPECT_EQ(toys.InfoText(5),
            "Lv. 1\nCoins from visiting cats +10%\nLv. 2\nCoins from visiting cats +20%\n"
            "Lv. 3\nCoins from visiting cats +30%\nLv. 4\nCoins from visiting cats +40%\n"
            "Lv. 5\nCoins from visiting cats +50%\nLv. 6\nCoins from visiting cats +60%\n"
            "Lv. 7\nCoins from visiting cats +80%\nLv. 8\nCoins from visiting cats +100%\n"
            "Lv. 9\nCoins from visiting cats +120%\nLv. 10\nCoins from visiting cats +150%");
  EXPECT_THAT(decos.InfoText(0), testing::StartsWith("Lv. 1\nPool income +50%\nLv. 2\n"));
  // The marker text shows whether OpenInfoWin wrote anything. An id past the last toy must leave
  // the window's text alone.
  game.Get<DevWindow>().infoText->SetText("untouched");
  toys.OpenInfoWin(12);
  EXPECT_EQ(game.Get<DevWindow>().infoText->text(), "untouched");
}

TEST_F(ToysAndBoxesTest, ABoxAddsItsPartsAtOnceAndItsWindowCountsThemUp) {
  BoxOpen& box = game.Get<BoxOpen>();
  // Drawn before the copies below are taken, so the parts of this free box are already in them and
  // do not upset the sums for the paid one.
  const std::vector<Record> free = Records(box.RandomItem(BoxOpen::kFreeBox));
  ASSERT_EQ(free.size(), 1u);
  EXPECT_EQ(free[0].parts, 5);

  // Whatever was drawn is kept, even if the game ends before the window is seen.
  const std::vector<int> toysBefore = data.toyPartsList;
  const std::vector<int> decosBefore = data.decoPartsList;
  const std::string paid = box.RandomItem(BoxOpen::kPaidBox);
  const std::vector<Record> records = Records(paid);
  ASSERT_EQ(records.size(), 3u);
  // Parts found so far for each kind and id, starting from zero at the first lookup. If toy 3 had
  // 4 parts and came twice, with 6 and then 8, the records would say 4 and 10 before.
  std::map<std::pair<int, int>, int> seen;
  for (const Record& r : records) {
    EXPECT_THAT(r.parts, testing::AllOf(testing::Ge(6), testing::Le(9)));
    const auto key = std::pair{r.kind, r.id};
    const int start = r.kind == 0 ? toysBefore[r.id] : decosBefore[r.id];
    EXPECT_EQ(r.before, start + seen[key]);  // A second record of one item counts on.
    seen[key] += r.parts;
  }
  game.Crash();
  for (const auto& [key, parts] : seen) {
    // Fetched after the crash, so these are the lists as loaded from the save and not those the
    // draw changed in memory.
    const ToyDecoDataManager& saved = game.Get<ToyDecoDataManager>();
    const int start = key.first == 0 ? toysBefore[key.second] : decosBefore[key.second];
    EXPECT_EQ((key.first == 0 ? saved.toyPartsList : saved.decoPartsList)[key.second],
              start + parts);
  }

  // The crash put the game back at its title, which must be passed before the box window can be
  // used.
  game.Do("include play/steps/pass-title.play");

  // 18 parts of toy 0 at level 1, and a record of 5 more.
  BoxOpen& opener = game.Get<BoxOpen>();
  game.Get<ToyDecoDataManager>().toyLevelList[0] = 1;
  // Every box opened, paid or free, counts once for the collection.
  const int& boxesOpened = game.Get<CollectDataList>().Row(CollectRow::BoxesOpened).now;
  const int boxesBefore = boxesOpened;
  opener.OpenBox(BoxOpen::kPaidBox, "0/0/5/18#1/3/6/0#");
  EXPECT_EQ(boxesOpened, boxesBefore + 1);
  game.RunFrame();
  EXPECT_TRUE(opener.win->IsActive());
  EXPECT_TRUE(opener.boxList[0]->activeSelf() && !opener.boxList[1]->activeSelf());
  // The tap starts the shake. About 1.2 seconds after it the item is in view with its old count,
  // 18, and by 2.4 seconds the count has reached 18 + 5 = 23.
  game.Do("tap box-open/tap\nwait 0.3");
  EXPECT_TRUE(opener.anim->IsIn("ShakeBox"));
  game.Wait(0.9);
  BoxOpenBlank& row = *opener.getBlanks[0];
  EXPECT_TRUE(row.toyList[0]->activeSelf());
  EXPECT_EQ(row.progressText->text(), "18 / 20");
  game.Wait(1.2);
  EXPECT_EQ(row.progressText->text(), "23 / 20");
  // Level 2 asks for 20 parts, so 23 are enough and the row offers the level. The 6 of 10 in the
  // next record are not.
  EXPECT_TRUE(opener.sumable->activeSelf() && row.progressBtn->interactable);

  game.Do("tap box-open/tap");  // The second record comes without a shake.
  game.Wait(1.6);
  // Both records use the same row, so the picture of the toy must go off when that of the
  // decoration comes on.
  EXPECT_TRUE(row.decoList[3]->activeSelf() && !row.toyList[0]->activeSelf());
  EXPECT_EQ(row.progressText->text(), "6 / 10");
  EXPECT_FALSE(opener.sumable->activeSelf());
  // No record is left, so this tap closes the window.
  game.Do("tap box-open/tap");
  EXPECT_FALSE(opener.win->IsActive());

  // A free box of a toy that has not been made; its parts now make it, from the list.
  game.Get<ToyDecoDataManager>().toyPartsList[2] = 13;
  opener.OpenBox(BoxOpen::kFreeBox, "0/2/5/8#");
  EXPECT_EQ(boxesOpened, boxesBefore + 2);
  game.RunFrame();
  EXPECT_TRUE(opener.boxList[1]->activeSelf() && !opener.boxList[0]->activeSelf());
  // The wait outlasts the shake and the counting. The level-up button then leaves the box for the
  // list, where 10 of the 13 parts make the toy.
  game.Do("tap box-open/tap\nwait 2.6\ntap box-open/level-up\ntap toy-2/make");
  EXPECT_FALSE(opener.win->IsActive());
  EXPECT_EQ(game.Get<ToyDecoDataManager>().toyLevelList[2], 1);
  EXPECT_TRUE(ToyInVillage(2).IsActive());
}

TEST_F(ToysAndBoxesTest, FreeBoxesFavourDecorationsThenTheCommonToys) {
  BoxOpen& box = game.Get<BoxOpen>();
  int decorations = 0, common = 0, rare = 0;
  constexpr int kBoxes = 500;
  for (int n = 0; n < kBoxes; ++n) {
    // The kind is judged before the id, so a decoration with an id below 4 is not taken for a
    // common toy.
    const Record r = Records(box.RandomItem(BoxOpen::kFreeBox))[0];
    (r.kind == 1 ? decorations : r.id < 4 ? common : rare) += 1;
  }
  // The margins are about three standard deviations wide. For a share of 0.7 in 500 draws one
  // deviation is the root of 0.7 * 0.3 / 500, about 0.02. Fewer boxes would need wider margins.
  EXPECT_NEAR(decorations / double{kBoxes}, 0.7, 0.06);
  EXPECT_NEAR(common / double{kBoxes}, 0.2, 0.05);
  EXPECT_NEAR(rare / double{kBoxes}, 0.1, 0.04);
}

// The shop tells every item's chance, as the draws give it, and the chances of a find add up to
// one.
TEST_F(ToysAndBoxesTest, TheShopTellsTheChanceOfEveryItem) {
  const BoxOpen& box = game.Get<BoxOpen>();
  const auto& lines = game.Get<ShopManager>().toyInfoChances;
  ASSERT_EQ(lines.size(),
            std::size_t{ToyDecoDataManager::toyTotal + ToyDecoDataManager::decoTotal});
  double first = 0, extra = 0;
  for (const ShopManager::ItemChance& line : lines) {
    first += box.FirstFindChance(line.kind, line.id);
    extra += box.ExtraFindChance(line.kind, line.id);
  }
  EXPECT_NEAR(first, 1, 1e-9);
  EXPECT_NEAR(extra, 1, 1e-9);
  // First finds give 20% to 4 common toys, 10% to 8 others and 70% to 15 decorations: 5.00%, 1.25%
  // and 4.67% each. Extra finds split evenly between the kinds: 50% over 12 toys is 4.17%, and
  // over 15 decorations 3.33%.
  const struct {
    int line;
    const char* first;
    const char* extra;
  } cases[] = {{0, "5.00%", "4.17%"}, {4, "1.25%", "4.17%"}, {12, "4.67%", "3.33%"}};
  for (const auto& c : cases) {
    EXPECT_EQ(lines[c.line].first->text(), c.first);
    EXPECT_EQ(lines[c.line].extra->text(), c.extra);
  }
}

TEST_F(ToysAndBoxesTest, ABoxButtonTakesAStoredBoxBeforeAskingForGems) {
  const Panel screen = Kit(game.scene()).Screen(Layer::Popups);
  const auto button = screen.Button("box").TwoLines();
  auto& box = screen.Add<BoxButton>();
  box.btn = button;
  box.freeText = button->caption;
  box.payText = button->subline;
  box.cntText = screen.Label();
  box.cnt = screen.Icon("ui/dot");
  box.gsl = &game.Get<GameSaveLoad>();
  int taken = 0, paid = 0;
  box.freeAct = [&] { ++taken; };
  box.payAct = [&] { ++paid; };
  // One more than the player has, so the paid way is closed at first and the stored box alone can
  // enable the button.
  box.jewNeed = game.Get<JweChecker>().JweNow() + 1;
  game.RunFrame();

  game.Get<GameSaveLoad>().data.boxCashCnt = 1;
  box.SetBottonAvailable();
  EXPECT_EQ(box.cntText->text(), "1");
  EXPECT_TRUE(button->interactable && box.cnt->activeSelf());
  EXPECT_FALSE(box.payText->object().activeSelf());
  // Raise calls the listeners directly. The two counters show which action ran, and neither action
  // changes the stores, so the test sets those itself.
  button->onClick.Raise();
  EXPECT_EQ(std::pair(taken, paid), std::pair(1, 0));

  game.Get<GameSaveLoad>().data.boxCashCnt = 0;
  box.SetBottonAvailable();
  EXPECT_FALSE(button->interactable || box.cnt->activeSelf());
  EXPECT_TRUE(box.payText->object().activeSelf());
  // The price now equals what the player has, which is enough: the limit includes the exact
  // amount.
  box.jewNeed -= 1;
  box.SetBottonAvailable();
  EXPECT_TRUE(button->interactable);
  button->onClick.Raise();
  EXPECT_EQ(std::pair(taken, paid), std::pair(1, 1));

  box.id = 7;  // No such store.
  EXPECT_EQ(box.CheckBoxCnt(), 0);
}

TEST_F(ToysAndBoxesTest, EveryLanguageFitsTheTabsAndTheBox) {
  // One toy that can be made and one decoration part of the way there, so rows in different states
  // are measured.
  data.toyPartsList[4] = 35;
  data.decoPartsList[0] = 3;
  OpenList(1);
  for (int language = 0; language < Language::kCount; ++language) {
    text.ChangeLang(language);
    game.Get<DevWindow>().toggle->ColorChange(1);
    // The labels are measured after a frame, once the new language and tab have taken effect.
    game.RunFrame();
    EXPECT_THAT(IllegibleLabels(), testing::IsEmpty()) << language;
    game.Get<DevWindow>().toggle->ColorChange(2);
    game.RunFrame();
    EXPECT_THAT(IllegibleLabels(), testing::IsEmpty()) << language;
  }

  game.Get<DevWindow>().Close();
  BoxOpen& box = game.Get<BoxOpen>();
  box.OpenBox(BoxOpen::kPaidBox, "0/0/5/8#");
  // Waits until the item is in view. The loops below then put every item into this opened window
  // by calling the box directly, with no new box for each.
  game.Do("tap box-open/tap\nwait 2.6");
  for (int language = 0; language < Language::kCount; ++language) {
    text.ChangeLang(language);
    for (int item = 0; item < ToyDecoDataManager::decoTotal; ++item) {
      box.GetDataDeco(item, 0, 0, 0);
      game.RunFrame();
      EXPECT_THAT(IllegibleLabels(), testing::IsEmpty()) << language;
    }
    for (int item = 0; item < ToyDecoDataManager::toyTotal; ++item) {
      box.GetDataToy(item, 0, 12, 0);
      game.RunFrame();
      EXPECT_THAT(IllegibleLabels(), testing::IsEmpty()) << language;
    }
  }
}

}  // namespace
}  // namespace tovalin
