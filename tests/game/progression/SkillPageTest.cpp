/*
 * Drives the skill page of a running game and checks what points buy and how descriptions show.
 * Each test begins with OpenWith, which sets the points before it taps through to the skills tab.
 * Script taps and direct calls on the page are then mixed.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/skills/SkillViews.h"
#include "game/progression/skills/SkillWinManager.h"
#include "support/Legibility.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

class SkillPageTest : public testing::Test {
 protected:
  void OpenWith(int points) {
    game.Get<MoneyCalVal>().SetPoint(points);
    game.Do("include play/steps/pass-title.play\ntap hud/cats\ntap tab-skills");
  }

  TestGame game{{.settingsJson = R"({"switches": {"tutoTest": false}})"}};
  // Bound from `game`, so it must be declared after it.
  SkillWinManager& page = game.Get<SkillWinManager>();
};

TEST_F(SkillPageTest, PointsRaiseTheSkillWhoseTurnItIsForGood) {
  OpenWith(4);
  EXPECT_TRUE(page.directoryAlert->activeSelf() && page.catAlert->activeSelf());
  EXPECT_FALSE(page.skillBlankList[0]->infoBtn->interactable);

  game.Do("tap skills/level-up");
  EXPECT_EQ(page.levelUpNeedText->text(), "<sprite=5> 2");
  EXPECT_FALSE(page.levelUpBtn->interactable || page.directoryAlert->activeSelf());
  game.Do("tap skill-0/info\nsee 110%");
  // Raising the event directly bypasses `interactable`, so the handler itself must refuse: skill 1
  // stays at level 0.
  page.levelUpBtn->onClick.Raise();  // As a second tap in the same frame would.
  EXPECT_EQ(game.Get<SkillDataManager>().GetSkillLevel(1), 0);

  game.Crash();
  EXPECT_EQ(game.Get<SkillDataManager>().GetSkillLevel(0), 1);
  // Of the 4 points 3 were spent, once, and the balance was saved along with the level.
  EXPECT_EQ(game.Get<GameSaveLoad>().data.point, 1);
}

TEST_F(SkillPageTest, AtTheTopTheButtonRestsAndOneDescriptionShowsAtATime) {
  // Ends only because LevelUp finally leaves the button disabled.
  OpenWith(1000);
  while (page.levelUpBtn->interactable) page.LevelUp();
  game.Do("see More to come\ntap skill-0/info\ntap skill-1/info");
  EXPECT_FALSE(page.infoBlankList[0]->IsActive());
  // A second tap on the same skill closes its description.
  game.Do("tap skill-1/info");
  EXPECT_FALSE(page.infoBlankList[1]->IsActive());

  for (int language = 0; language < Language::kCount; ++language) {
    game.Get<StringManager>().ChangeLang(language);
    for (int skill = 0; skill < SkillId::kCount; ++skill) {
      page.ShowInfo(skill);
      game.RunFrame();
      EXPECT_THAT(IllegibleLabels(), testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace tovalin
