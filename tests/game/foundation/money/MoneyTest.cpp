/*
 * Checks the balance, the income and the gems through a running game. Money adds or refuses
 * payments and shows a label that trails the balance. MoneyCalVal scales earnings and cat prices
 * by skills and toys, then passes the income on to Money, and its SetJewerly calls earn and spend
 * gems.
 */
#include <gtest/gtest.h>
#include "engine/ui/Label.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/shop/BuyManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/development/DevDataManager.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

TEST(Money, AddsAndPaysAcrossUnits) {
  TestGame game;
  Money& money = game.Get<Money>();
  const struct {
    LimitVal balance;
    bool add;
    LimitVal amount;
    // In the rows below, {} is an empty optional and means refused, while LimitVal() is a payment
    // that leaves exactly zero.
    std::optional<LimitVal> after;  // None when refused.
  } cases[] = {
      {{5, 1}, false, {5, 1}, LimitVal()},     {{1, 2}, false, {500, 1}, {{500, 1}}},
      {{999, 0}, false, {1, 1}, {}},           {{3, 1}, false, {5, 1}, {}},
      {{1, 9}, false, {500, 1}, {{1, 9}}},     {{1, 10}, false, {1, 1}, {}},
      {{700, 1}, true, {500, 1}, {{1.2f, 2}}}, {{5, 2}, true, {1, 12}, {{1, 12}}},
      {{5, 9}, true, {1, 0}, {{5, 9}}},        {{1, 2}, false, {2000, 1}, {}},
  };
  for (const auto& [balance, add, amount, after] : cases) {
    SCOPED_TRACE(balance.ToString() + (add ? " + " : " - ") + amount.ToString());
    money.SetMoney(balance);
    EXPECT_EQ(money.MoneyUpFunc(amount, add), after.has_value());
    // A refused payment must leave the balance as it was.
    EXPECT_EQ(money.GetMoney(), after.value_or(balance));
  }
}

TEST(Money, TheLabelCountsUpToTheBalance) {
  TestGame game;
  Money& money = game.Get<Money>();
  money.SetMoney({700, 1});
  money.MoneyUpFunc({500, 1}, true);
  // No frame has run since the payment, yet the label has already taken its first step: 25 of the
  // 500.
  EXPECT_EQ(money.money->text(), "725.000A");
  game.Wait(0.5);
  EXPECT_EQ(money.money->text(), "1.200B");
}

TEST(Money, IncomeIsPaidEverySecondOfRealTime) {
  TestGame game;
  game.Get<GameSaveLoad>().data.devCnt = 1;
  Money& money = game.Get<Money>();
  money.SetSecMoney();
  // Stops game time, so income that followed the scaled clock would never arrive.
  game.runtime().clock().timeScale = 0;
  game.Wait(4.6);
  EXPECT_EQ(money.secMoney->text(), "12 /sec");
  // Four whole seconds pay 12.5 each on top of the starting 80. The income label cuts off the
  // half.
  EXPECT_EQ(money.money->text(), "130");
}

TEST(MoneyCalVal, AppliesSkillsToysAndCats) {
  TestGame game;
  auto& mcv = game.Get<MoneyCalVal>();
  mcv.sdm->LevelUp(SkillId::CatMoney);
  mcv.tddm->toyLevelList[ToyId::VisitMoney] = 8;
  mcv.tddm->toyLevelList[ToyId::Outing2] = 10;
  // The skill and toy levels together multiply by 2.3, so 400 becomes 920, and catMoneyX2 holds
  // twice that, carried into the next unit.
  EXPECT_EQ(mcv.EarnMoneyCat(LimitVal(400, 1)), LimitVal(920, 1));
  EXPECT_EQ(mcv.catMoneyX2, LimitVal(1.84f, 2));
  EXPECT_EQ(mcv.EarnMoneyCatByOuting(LimitVal(2.5f, 1)), LimitVal(431.25f, 1));

  mcv.gsl->data.devCnt = 0;
  mcv.sdm->LevelUp(SkillId::CatPrice);
  mcv.SetCatCnt(1);
  mcv.ChangeValueByAddingCat();
  EXPECT_EQ(mcv.money->secMoneyVal, LimitVal(4.375f, 0));
  EXPECT_EQ(mcv.needToMakeCatWithEffect, LimitVal(9.4575f, 1));
  // A balance exactly equal to the price is enough.
  mcv.money->SetMoney({9.4575f, 1});
  EXPECT_TRUE(mcv.GetCatClickable());
}

TEST(JweChecker, CountsEverySourceAndRefusesWhatItCannotPay) {
  TestGame game;
  auto& mcv = game.Get<MoneyCalVal>();
  mcv.gsl->data.devCnt = 0;
  mcv.SetJewerly(GemEarn::Ad);
  game.Get<BuyManager>().ItemBuy(0, &mcv);
  EXPECT_TRUE(mcv.SetJewerly(true, -1, 4));
  EXPECT_EQ(mcv.money->pointText->text(), "<sprite=0>  0  <sprite=5>  0  <sprite=3>  149");
  // The 149 gems fall one short of the price: two more make the purchase possible and leave 1
  // after the restart.
  EXPECT_FALSE(mcv.SetJewerly(GemSpend::Energy));
  EXPECT_FALSE(mcv.SetJewerly(false, 0, 5));

  mcv.SetJewerly(true, -1, 2);
  EXPECT_TRUE(mcv.SetJewerly(GemSpend::Energy));
  game.Restart();
  game.Do("expect gems 1");
}

}  // namespace
}  // namespace tovalin
