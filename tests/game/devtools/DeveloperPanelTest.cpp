/*
 * Drives the developer panel with scripted taps and compares the game's managers before and after
 * each one. PanelGame supplies the common start: it restores an early save, passes the title and
 * opens the panel, so a test can tap its buttons at once. The tests then hold references into the
 * running game and copy the starting figures before they tap, because the same objects change
 * underneath them. The first test plays without the developer switch and expects neither panel nor
 * ValueCheck, and the last one reads the ValueCheck report itself.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/devtools/ValueCheck.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/development/DevDataManager.h"
#include "playtest/Peripherals.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// The first test leaves these settings out and finds no panel, so this switch is what brings it
// in.
constexpr char kDeveloperBuild[] = R"({"switches": {"isTest": true}})";

// A developer build in the early village, with the developer panel open.
struct PanelGame : TestGame {
  // The script runs one command per line and in this order: the save has to be in place before the
  // title is passed, and the panel can only be opened in the village behind it.
  PanelGame() : TestGame({.settingsJson = kDeveloperBuild}) {
    Do("restore fixtures/early.json\ninclude play/steps/pass-title.play\ntap devtools/open");
  }
  // Returns a copy read at the time of the call, so each expectation sees the balance after the
  // latest tap.
  LimitVal Balance() { return Get<Money>().GetMoney(); }
};

TEST(DeveloperPanel, IsOnlyInADeveloperBuild) {
  TestGame game;
  game.Do("restore fixtures/early.json\ninclude play/steps/pass-title.play");
  EXPECT_EQ(game.scene().Find("devtools"), nullptr);
  // Provided gives null for a missing component, so absence can be compared here without an
  // exception.
  EXPECT_EQ(game.scene().Provided<ValueCheck>(), nullptr);
  // Try hands back a value when a command fails, so a value here means that there was no button to
  // tap.
  EXPECT_TRUE(game.Try("tap devtools/open").has_value());
}

TEST(DeveloperPanel, StepsTheCoinsUpAndDown) {
  PanelGame game;
  game.Do("tap empty-coins");
  EXPECT_EQ(game.Balance(), LimitVal());
  game.Do("tap double-coins");
  // Doubling an empty balance leaves it empty.
  EXPECT_EQ(game.Balance(), LimitVal());
  game.Do("tap unit-jump");
  // The first jump gives the empty balance a mantissa of 1 as well as 25 units. The second adds 25
  // units and keeps the mantissa, and doubling then touches the mantissa alone: (1, 25), (1, 50),
  // (2, 50).
  EXPECT_EQ(game.Balance(), LimitVal(1, 25));
  game.Do("tap unit-jump");
  EXPECT_EQ(game.Balance(), LimitVal(1, 50));
  game.Do("tap double-coins");
  EXPECT_EQ(game.Balance(), LimitVal(2, 50));
}

TEST(DeveloperPanel, HandsOutResources) {
  PanelGame game;
  auto& gsl = game.Get<GameSaveLoad>();
  auto& toys = game.Get<ToyDecoDataManager>();
  // Starting from 7 tells setting from adding: the button must leave 100, where adding 100 would
  // leave 107. The second tap at the end must leave 100 too.
  gsl.data.point = 7;
  const int gems = game.Get<JweChecker>().JweNow();
  const int stars = gsl.data.star;
  const int cashBoxes = gsl.data.boxCashCnt;
  const int toyParts = toys.toyPartsList[3];
  const int decoParts = toys.decoPartsList[8];
  game.Do("tap resources\ntap boxes\ntap parts");
  EXPECT_EQ(gsl.data.point, 100);
  // One total for the three taps together, so it does not tell which button gave how many.
  EXPECT_EQ(game.Get<JweChecker>().JweNow(), gems + 120'040);
  EXPECT_EQ(gsl.data.star, stars + 100);
  EXPECT_EQ(gsl.data.boxCashCnt, cashBoxes + 1);
  EXPECT_EQ(toys.toyPartsList[3], toyParts + 10);
  EXPECT_EQ(toys.decoPartsList[8], decoParts + 10);
  game.Do("tap resources");
  EXPECT_EQ(gsl.data.point, 100);
}

TEST(DeveloperPanel, PaysTheAdLetterWithoutAnAdAndCountsIt) {
  PanelGame game;
  game.Do("tap empty-coins");
  auto& gsl = game.Get<GameSaveLoad>();
  const int ads = gsl.data.adCnt;
  // Income and skill are read before the tap, since the payment is worked out from them.
  const LimitVal income = game.Get<MoneyCalVal>().GetMoneySec();
  const float skill = game.Get<SkillDataManager>().GetValueBySkill(SkillId::LetterMoney);
  auto& toys = game.Get<ToyDecoDataManager>();
  // Raises the toy's level so that the bonus has an effect. The assertion below stops the test if
  // the product is not above 1, as a payment that ignored the toys could then still match.
  toys.toyLevelList[ToyId::AdLetter1] = 3;
  const Decimal toyBonus =
      Decimal(toys.GetToyPercent(ToyId::AdLetter1)) * Decimal(toys.GetToyPercent(ToyId::AdLetter2));
  ASSERT_GT(toyBonus, 1);
  game.Do("tap ad-letter-free");
  // The coins were emptied first, so the balance is the payment alone. With an income of 2, a
  // skill factor of 1 and a toy bonus of 1.5 it is 2 * 300 * 1 * 1.5 = 900, counted in the unit of
  // the income.
  EXPECT_EQ(game.Balance(),
            Money::SetLimitValNew(Decimal(income.num) * 300 * Decimal(skill) * toyBonus, income.a));
  EXPECT_EQ(gsl.data.adCnt, ads + 1);
}

TEST(DeveloperPanel, PaysTheLettersAtOnceWithoutTheirWindows) {
  PanelGame game;
  auto& letters = game.Get<LetterManager>();
  auto& gsl = game.Get<GameSaveLoad>();
  const int ads = gsl.data.adCnt;
  game.Do("tap empty-coins\ntap ad-letter");
  // Without this, a letter that paid nothing would agree with a computed reward of zero.
  EXPECT_GT(game.Balance().num, 0);
  // The units have to be equal before the mantissas can be compared. The mantissas may differ by
  // float rounding.
  EXPECT_EQ(game.Balance().a, letters.moneyWithEffect.a);
  EXPECT_FLOAT_EQ(game.Balance().num, letters.moneyWithEffect.num);
  EXPECT_EQ(gsl.data.adCnt, ads + 1);
  // Emptied again, so that the second letter's payment does not land on top of the first.
  game.Do("tap empty-coins\ntap free-letter");
  EXPECT_GT(game.Balance().num, 0);
  EXPECT_EQ(game.Balance().a, letters.moneyWithoutEffect.a);
  EXPECT_FLOAT_EQ(game.Balance().num, letters.moneyWithoutEffect.num);
}

TEST(DeveloperPanel, ListsEveryFacilityIncomeByItsOwnIndexAndHidesItAgain) {
  PanelGame game;
  auto& ddm = game.Get<DevDataManager>();
  // Past unit 25 the letter runs on beyond Z, and past 62 beyond ASCII.
  ddm.skillDataList.back().devMakeMoneyNow = LimitVal(1.5f, 100);
  game.Do("tap income-list");
  const Label& list = *game.scene().Find("dev-panel/list/incomes")->Get<Label>();
  ASSERT_TRUE(list.object().activeSelf());
  std::vector<std::string> lines;
  // Takes only what ends in a newline. An entry without one at the end of the text would be
  // dropped, and the count below would then be one short.
  for (std::size_t at = 0, end; (end = list.text().find('\n', at)) != std::string::npos;
       at = end + 1) {
    lines.push_back(list.text().substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), ddm.skillDataList.size());
  const LimitVal first = ddm.skillDataList.front().devMakeMoneyNow;
  char mantissa[32];
  std::snprintf(mantissa, sizeof mantissa, "%.3f", first.num);
  // Index in brackets, three decimals, the unit as a letter counted from A, and a closing space. A
  // mantissa of 1.5 in unit 2 would read "[0] 1.500C ".
  EXPECT_EQ(lines.front(), "[0] " + std::string(mantissa) + char('A' + first.a) + " ");
  // Unit 100 gives 'A' + 100 = 65 + 100 = 165, which is U+00A5, so the text must hold that
  // character whole and not a single raw byte.
  EXPECT_EQ(lines.back(), "[14] 1.500\u00a5 ");
  game.Do("tap income-list");
  EXPECT_FALSE(list.object().activeSelf());
}

TEST(DeveloperPanel, SwitchesShowTheirFlagsAndWriteEveryChangeBack) {
  PanelGame game;
  auto& tc = game.Get<TestCheck>();
  const struct {
    const char* name;
    // Points at the live flag in TestCheck, so each tap is checked against what the game itself
    // would read.
    bool* flag;
  } cases[] = {{"sign-in", &tc.loginCheck},
               {"tutorial", &tc.tutoTest},
               {"load-test", &tc.loadTest},
               {"save-function", &tc.saveFunctionOn},
               {"ban-check", &tc.banCheck}};
  for (const auto& [name, flag] : cases) {
    SCOPED_TRACE(name);
    // Taken from the game and not assumed, so the case holds whatever the default is. The second
    // tap puts the flag back before the next case begins.
    const bool before = *flag;
    const Toggle& toggle = *game.scene().Find(std::string("dev-panel/list/") + name)->Get<Toggle>();
    EXPECT_EQ(toggle.isOn(), before);
    game.Do(std::string("tap ") + name);
    EXPECT_EQ(*flag, !before);
    game.Do(std::string("tap ") + name);
    EXPECT_EQ(*flag, before);
  }
}

TEST(DeveloperPanel, OpensTheStorePage) {
  PanelGame game;
  game.Do("tap store-page");
  EXPECT_THAT(game.links().opened,
              testing::ElementsAre("https://store.tovalin.example/app/tovalin"));
}

TEST(ValueCheck, ReportsTheLiveValuesWithoutSeparatingThePriceFromItsUnit) {
  PanelGame game;
  auto& view = game.Get<ValueCheck>();
  // A mantissa of 12.5 directly followed by unit 3 reads as "12.53" at the end of the report.
  game.Get<MoneyCalVal>().needToMakeCat = LimitVal(12.5f, 3);
  auto& skills = game.Get<SkillDataManager>();
  skills.skillDataList[SkillId::AwayMinutes].skillLevel = 0;
  // Works the skill out again for the level just set, so that the 120 expected in the report
  // belongs to level 0.
  skills.SetAndGetSkillNum(SkillId::AwayMinutes, /*forUI=*/false);
  game.Do("tap values");
  const std::string& report = view.text->text();
  // The label has to show the whole report, equal to one made afresh from the same values.
  EXPECT_EQ(report, view.Report());
  EXPECT_THAT(report, testing::StartsWith("/ toy[0]: Lv.0/data: 0/ toy[1]: Lv.0/data: 1"));
  EXPECT_THAT(report, testing::HasSubstr("/ 미접속보상최대시간: 120/"));
  EXPECT_THAT(report, testing::EndsWith("(고양이초대비용/현재): 12.53"));
  game.Do("tap value-check/close");
  EXPECT_FALSE(view.win->activeSelf());
}

}  // namespace
}  // namespace tovalin
