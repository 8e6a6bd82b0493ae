#include "game/online/coupon/CouponManager.h"

#include <gmock/gmock.h>

#include <cmath>

#include "backend/Store.h"
#include "base/Record.h"
#include "base/cloud/GameData.h"
#include "desktop/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/foundation/interface/AlertManager.h"
#include "game/foundation/interface/AlertViews.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/account/User.h"
#include "game/online/backend/Server.h"
#include "support/OnlineAccount.h"
#include "support/SlowClients.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

double Coins(LimitVal value) { return value.num * std::pow(1000.0, value.a); }

// The main scene over its own backend, signed in to a new account of it, with the settings'
// coupon panel at hand.
class CouponTest : public testing::Test {
 protected:
  CouponTest() { uid = SignInToNewAccount(game); }

  Store Admin() { return Store(game.services().folder.File("backend.sqlite")); }

  void Confirm(std::string_view code) {
    panel().couponInsert->SetText(code);
    panel().UseCoupon();
    game.Wait(0.5);
  }

  // The one-button alert's message and button, or empty while none shows.
  std::pair<std::string, std::string> Alert() {
    AlertOk& view = *game.Get<AlertManager>().alertOk;
    if (!view.IsActive()) return {};
    std::pair<std::string, std::string> shown{view.desc->text(), view.okText->text()};
    view.ok->onClick.Raise();
    return shown;
  }
  std::pair<std::string, std::string> Texts(const char* message, const char* button) {
    StringManager& texts = *gsl().stringManager;
    return {texts.GetLang(message), texts.GetLang(button)};
  }

  CouponManager& panel() { return game.Get<CouponManager>(); }
  GameSaveLoad& gsl() { return game.Get<GameSaveLoad>(); }
  int Gems() { return game.Get<JweChecker>().JweNow(); }

  TestGame game;
  std::string uid;
};

TEST_F(CouponTest, ACouponPaysOnceAndASecondTryIsRefused) {
  ASSERT_TRUE(
      Admin().AddCoupon("CATS2026GIFT", {.box0 = 2, .cash1 = 1, .gem = 100, .money = 5, .a = 2}));
  const int gems = Gems();
  const int boxes = gsl().data.boxCashCnt;
  const int coupons = gsl().dataCash.cashCouponCnt2;
  const double coins = Coins(game.Get<Money>().GetMoney());

  Confirm("CATS2026GIFT");
  EXPECT_EQ(Alert().first, "") << "a gift shows no alert";
  EXPECT_EQ(Gems(), gems + 100);
  EXPECT_EQ(gsl().data.boxCashCnt, boxes + 2);
  EXPECT_EQ(gsl().dataCash.cashCouponCnt2, coupons + 1);
  EXPECT_NEAR(Coins(game.Get<Money>().GetMoney()) - coins, 5e6, 1);
  // The cloud record holds the new stock.
  const std::optional<GameData> uploaded =
      FromJson<GameData>(Admin().CloudRecord(uid).value_or(""));
  ASSERT_TRUE(uploaded);
  EXPECT_EQ(uploaded->boxCashCnt, boxes + 2);

  Confirm("CATS2026GIFT");
  EXPECT_EQ(Alert(), Texts("Alert8", "OK2"));
  EXPECT_EQ(Gems(), gems + 100);
  EXPECT_EQ(gsl().data.boxCashCnt, boxes + 2);

  // The code is spent, so the gift outlasts a crash that comes before the next save.
  game.Crash();
  EXPECT_EQ(gsl().data.boxCashCnt, boxes + 2);
  EXPECT_EQ(gsl().dataCash.cashCouponCnt2, coupons + 1);
  EXPECT_NEAR(Coins(game.Get<Money>().GetMoney()) - coins, 5e6, 1);
}

// Clients that hold connections to the game's own backend, sending their requests a line or a
// byte at a time, keep no coupon waiting.
TEST_F(CouponTest, ACouponPaysWhileSlowClientsHoldTheBackend) {
  ASSERT_TRUE(Admin().AddCoupon("CATS2026SLOW", {.gem = 100}));
  const int gems = Gems();
  using Kind = SlowClients::Kind;
  const SlowClients slow(game.services().backend->port(), {Kind::Headers, Kind::Body}, 3);
  Confirm("CATS2026SLOW");
  EXPECT_EQ(Alert().first, "");
  EXPECT_EQ(Gems(), gems + 100);
}

TEST_F(CouponTest, TheControlsRefuseACodeOfAnotherLengthOrWithoutAnAccount) {
  const std::uint64_t sent = game.services().http.sent();
  // The last is twelve bytes, but six characters.
  for (const char* code : {"CATS2026GIF", "CATS2026GIFTS", "ÄÖÜäöü"}) {
    Confirm(code);
    EXPECT_EQ(Alert(), Texts("Alert8", "OK0")) << code;
  }
  EXPECT_EQ(game.services().http.sent(), sent);

  User::Instance().mainUser.reset();
  Confirm("CATS2026GIFT");
  EXPECT_EQ(Alert(), Texts("Alert1", "OK0"));
  EXPECT_EQ(panel().couponInsert->text(), "CATS2026GIFT") << "the code stays for the next try";
}

TEST_F(CouponTest, AnUnknownCodeOrAnUnreadableAnswerGivesNothing) {
  const int gems = Gems();
  Confirm("NOSUCHCOUPON");
  EXPECT_EQ(Alert(), Texts("Alert8", "OK2"));
  // An HTTP error: the token no longer signs in.
  Server::SetToken("");
  Confirm("NOSUCHCOUPON");
  EXPECT_EQ(Alert(), Texts("Alert8", "OK2"));
  EXPECT_EQ(Gems(), gems);
}

TEST_F(CouponTest, OnlyThePartsAboveZeroAreGiven) {
  const int gems = Gems();
  const int freeBoxes = gsl().data.boxFreeCnt;
  const int hourCoupons = gsl().dataCash.cashCouponCnt1;
  const double coins = Coins(game.Get<Money>().GetMoney());
  panel().Grant({.tid = "CATS2026GIFT", .box1 = -3, .cash0 = 2, .gem = -5, .money = 7, .a = -1});
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(gsl().data.boxFreeCnt, freeBoxes);
  EXPECT_EQ(gsl().dataCash.cashCouponCnt1, hourCoupons + 2);
  EXPECT_NEAR(Coins(game.Get<Money>().GetMoney()), coins, 1) << "a negative unit gives no coins";
}

}  // namespace
}  // namespace tovalin
