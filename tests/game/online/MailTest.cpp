/*
 * Drives the mailbox, its reward amounts and the review prompt of a running game through scripted
 * taps and direct calls. Each test starts a TestGame and usually signs in, which brings the remote
 * amounts. It then changes rows or amounts, presses collect, and compares gems, icon and window.
 * The fixture's accessors hand out the game's live objects, so a test can write state straight
 * into them. Amounts come from a fetch kept for a day, so tests that need a new one first move
 * time on by two days. OddValues replaces the backend where its answers themselves are under test.
 */
#include "game/online/mail/ZUVMailManager.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <limits>
#include <mutex>
#include <thread>

#include "backend/Store.h"
#include "base/Record.h"
#include "base/cloud/GameData.h"
#include "desktop/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/interface/AlertManager.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/account/User.h"
#include "game/online/backend/Server.h"
#include "game/online/mail/MailViews.h"
#include "game/online/mail/ZUVMailRewardDataManager.h"
#include "game/online/prompts/ZUVRemoteConfigManager.h"
#include "game/online/prompts/ZUVReviewManager.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/village/TotalManager.h"
#include "game/village/facilities/FacilityIndex.h"
#include "platform/Preferences.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// In seconds, 172800: longer than the day for which fetched amounts are kept, so an Init after
// Away(kTwoDays) asks the backend again.
constexpr double kTwoDays = 2 * 24 * 3600;

// The main scene over its own backend, past the tutorial, once the remote values have been fetched.
class MailTest : public testing::Test {
 protected:
  // The settings are a parameter because the game is started in the initializer list; a derived
  // fixture has no later chance to change a switch.
  explicit MailTest(const char* settings = R"({"switches": {"tutoTest": false}})")
      : game({.settingsJson = settings}) {}

  void PassTitle() { game.Do("include play/steps/pass-title.play"); }
  // Waits for the sign-in and then half a second more, so that the fetch of the amounts has ended.
  // The tests look at the icon directly afterwards and would otherwise race with it.
  void SignIn() {
    PassTitle();
    game.Do("until signedIn true 10\nwait 0.5");
  }

  // Opens the backend's own database file, which lets a test change remote values or read an
  // uploaded record without going through the game.
  Store Admin() { return Store(game.services().folder.File("backend.sqlite")); }

  ZUVMailManager& mail() { return game.Get<ZUVMailManager>(); }
  ZUVRemoteConfigManager& remote() { return game.Get<ZUVRemoteConfigManager>(); }
  ZUVReviewManager& review() { return game.Get<ZUVReviewManager>(); }
  GameSaveLoad& gsl() { return game.Get<GameSaveLoad>(); }
  // The live list, indexed by MailReward, so writes change the game's state. Like the other
  // accessors it looks its object up at each call, because tests go on using it after Crash.
  std::vector<RewardState>& rows() { return game.Get<ZUVMailRewardDataManager>().RewardStatList(); }
  int Gems() { return game.Get<JweChecker>().JweNow(); }
  bool IconShown() { return mail().mailIconBtn->IsActive(); }
  bool Open() { return mail().mailWin->IsActive(); }
  AlertOkCancel& Question() { return *game.Get<AlertManager>().alertOkCancel; }

  TestGame game;
};

TEST_F(MailTest, TheTutorialRewardIsPaidOnceAndNotAgainAfterACrash) {
  SignIn();
  ASSERT_TRUE(IconShown());
  EXPECT_TRUE(mail().alertImg->IsActive());
  const int gems = Gems();

  game.Do("tap hud/mail");
  EXPECT_EQ(mail().rgw->reward->text(), "<sprite=3> 500");
  game.Do("tap mail/collect");
  EXPECT_EQ(Gems(), gems + 500);
  EXPECT_EQ(rows()[MailReward::Tutorial].gemGot, 500);
  EXPECT_FALSE(IconShown());
  EXPECT_FALSE(Open());
  // The window is closed by now, so the second press is made by a direct call: GetReward itself
  // has to refuse when no reward waits.
  mail().GetReward();
  EXPECT_EQ(Gems(), gems + 500) << "a second press pays nothing";

  const std::optional<GameData> uploaded =
      FromJson<GameData>(Admin().CloudRecord(User::Instance().mainUser->uid).value_or(""));
  ASSERT_TRUE(uploaded);
  // The upload already holds the reward as taken before the crash, so signing in again finds
  // nothing to pay in the cloud record either.
  EXPECT_TRUE(uploaded->mailRewardStateList.at(MailReward::Tutorial).gotReward);

  game.Crash();
  SignIn();
  EXPECT_EQ(Gems(), gems + 500);
  EXPECT_TRUE(rows()[MailReward::Tutorial].gotReward);
  EXPECT_FALSE(IconShown());
}

// Two rewards wait at once, and each collect pays one and shuts the window: 500 for the tutorial,
// then 1000 for the review, 1500 in all.
TEST_F(MailTest, TakingOneRewardLeavesTheNextOneWaiting) {
  gsl().data.reviewed = true;  // Back from the store while the tutorial reward still waits.
  SignIn();
  const int gems = Gems();
  game.Do("tap hud/mail\ntap mail/collect");
  EXPECT_EQ(Gems(), gems + 500);
  EXPECT_FALSE(Open());
  ASSERT_TRUE(IconShown()) << "the review reward waits";
  EXPECT_TRUE(mail().alertImg->IsActive());

  game.Do("tap hud/mail");
  EXPECT_EQ(mail().rgw->reward->text(), "<sprite=3> 1000");
  game.Do("tap mail/collect");
  EXPECT_EQ(Gems(), gems + 1500);
  EXPECT_FALSE(IconShown());
}

class OfflineMailTest : public MailTest {
 protected:
  // With loginCheck off the game gets past the title without an account, so these tests call
  // PassTitle and not SignIn.
  OfflineMailTest() : MailTest(R"({"switches": {"tutoTest": false, "loginCheck": false}})") {}
};

TEST_F(OfflineMailTest, TheIconWaitsForTheFirstFetchAndAFailedOneLeavesTheBuiltInAmounts) {
  PassTitle();
  EXPECT_FALSE(IconShown()) << "nothing was fetched";
  // The end of the tutorial shows the icon by itself, without a fetch. Icon and mailbox are
  // separate steps: the window stays shut until a fetch has ended, even a failed one.
  game.Get<Tutorial>().onTutorialEnd.Raise();
  EXPECT_TRUE(IconShown());
  EXPECT_TRUE(mail().alertImg->IsActive());
  game.Do("tap hud/mail\nwait 0.5");
  EXPECT_FALSE(Open()) << "the mailbox is not on before a fetch has ended";

  // Signed out, the backend refuses the values.
  int ended = 0;
  // Counts fetches that ended, not ones that succeeded. The event is raised for a refused request
  // too, and that is what turns the mailbox on here.
  remote().onGetRemoteConfigData.Add([&] { ++ended; });
  remote().Init();
  game.Wait(0.5);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(remote().TryGetGemData(MailReward::Tutorial), 500);
  EXPECT_EQ(remote().TryGetGemData(MailReward::Review), 1000);
  // An index without an amount gives nullopt and not 0, so callers can tell an unknown row from a
  // reward of nothing.
  EXPECT_EQ(remote().TryGetGemData(2), std::nullopt);
  game.Do("tap hud/mail");
  EXPECT_EQ(mail().rgw->reward->text(), "<sprite=3> 500");
}

TEST_F(MailTest, FetchedValuesAreKeptForADayAndThroughAFailure) {
  SignIn();
  ASSERT_TRUE(Admin().SetRemoteValue("reviewGems", 1200));
  int ended = 0;
  remote().onGetRemoteConfigData.Add([&] { ++ended; });
  remote().Init();
  // The second call comes within the day as well. It fetches no new amount, yet still raises the
  // event, which makes ended 2 here and, after the two later calls, 4.
  remote().Init();
  game.Wait(0.5);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(remote().TryGetGemData(MailReward::Review), 1000) << "fetched less than a day ago";

  game.Away(kTwoDays);
  remote().Init();
  game.Wait(0.5);
  EXPECT_EQ(remote().TryGetGemData(MailReward::Review), 1200);

  // The request after this fails. The amount stays at the 1200 fetched before and does not fall
  // back to the built-in 1000.
  Server::SetToken("");
  game.Away(kTwoDays);
  remote().Init();
  game.Wait(0.5);
  EXPECT_EQ(ended, 4);
  EXPECT_EQ(remote().TryGetGemData(MailReward::Review), 1200);
}

// A backend that answers the remote values with whatever it is given.
class OddValues {
 public:
  // The port is bound before the thread starts to listen, so address() can be handed to a game as
  // soon as the object is built.
  OddValues()
      : port_(http_.bind_to_any_port("127.0.0.1")), thread_([this] { http_.listen_after_bind(); }) {
    http_.Get("/config1/values", [this](const httplib::Request&, httplib::Response& response) {
      const std::lock_guard lock(mutex_);
      response.set_content(body_, "application/json");
    });
  }
  // Stopping the server makes the listening call return, and without that the join would wait for
  // good. The join is needed because destroying a thread that is still joinable ends the program.
  ~OddValues() {
    http_.stop();
    thread_.join();
  }

  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // The handler runs on the server's threads while the test changes the body, so both take the
  // mutex. An answer stays in force until the next one replaces it.
  void Answer(std::string body) {
    const std::lock_guard lock(mutex_);
    body_ = std::move(body);
  }

 private:
  httplib::Server http_;
  int port_;
  std::thread thread_;
  std::mutex mutex_;
  std::string body_;
};

// One game goes through the rows in order, so an unreadable answer shows the amounts left by the
// row before it. A readable object that lacks a key gives 0 for it, not the built-in 1000. Numbers
// are cut to int: 1e12 becomes the largest int, and -3.7 becomes -3.
TEST(RemoteConfig, AnUnreadableAnswerChangesNothingAndNumbersAreKeptWithinRange) {
  struct Case {
    const char* answer;
    std::optional<int> tutorial, review;
  };
  constexpr int kMost = std::numeric_limits<int>::max();
  const Case cases[] = {
      {"rubbish", 500, 1000},
      {"[650, 1200]", 500, 1000},
      {R"({"tutorialGems": 650})", 650, 0},
      {R"({"tutorialGems": 1e12, "reviewGems": -3.7})", kMost, -3},
      {"", kMost, -3},
  };
  // Declared before the game so that it is destroyed after it, and the game has a backend to talk
  // to for its whole life.
  OddValues backend;
  TestGame game(
      {.backend = backend.address(), .settingsJson = R"({"switches": {"loginCheck": false}})"});
  auto& remote = game.Get<ZUVRemoteConfigManager>();
  int ended = 0;
  remote.onGetRemoteConfigData.Add([&] { ++ended; });
  for (const Case& c : cases) {
    backend.Answer(c.answer);
    // Without this step the amounts of an earlier readable answer would still be within their day,
    // and Init would not ask for the new one.
    game.Away(kTwoDays);
    remote.Init();
    game.Wait(0.5);
    EXPECT_EQ(remote.TryGetGemData(MailReward::Tutorial), c.tutorial) << c.answer;
    EXPECT_EQ(remote.TryGetGemData(MailReward::Review), c.review) << c.answer;
  }
  EXPECT_EQ(ended, std::ssize(cases));
}

TEST_F(MailTest, AnAmountOfNothingPaysNothingAndTheRewardWaits) {
  // Set before signing in, because the amount fetched then is kept for a day and a later change
  // would not be seen.
  ASSERT_TRUE(Admin().SetRemoteValue("tutorialGems", 0));
  SignIn();
  const int gems = Gems();
  game.Do("tap hud/mail");
  EXPECT_EQ(mail().rgw->reward->text(), "<sprite=3> 0");
  mail().GetReward();
  EXPECT_EQ(Gems(), gems);
  // The refused payment must not mark the row as taken, or the reward would be lost once the
  // amount is raised again.
  EXPECT_FALSE(rows()[MailReward::Tutorial].gotReward);
  EXPECT_TRUE(IconShown());
}

TEST_F(MailTest, ARowWithoutAnAmountTurnsTheMailboxOffForTheRun) {
  SignIn();
  // Takes the tutorial reward out of play, so that it cannot keep the icon up and hide the effect
  // of the new row.
  rows()[MailReward::Tutorial].gotReward = true;
  rows().push_back({.isClear = true, .isWorking = true});
  remote().Init();
  game.Wait(0.5);
  EXPECT_FALSE(IconShown());
  EXPECT_FALSE(mail().mailIconBtn->interactable);
}

// The first case meets every condition and each later one breaks a single part of it: too few
// facilities, a row already clear, already taken, or not working.
TEST_F(MailTest, TheReviewIsRewardableOnlyWhileItsRowIsOpenFromTheFourthFacility) {
  struct Case {
    const char* what;
    int devCnt;
    RewardState review;
    bool rewardable;
  };
  const RewardState open{.isWorking = true};
  const Case cases[] = {
      {"four facilities", facility::kCabinet, open, true},
      {"three facilities", facility::kGrooming, open, false},
      {"already clear", facility::kCabinet, {.isClear = true, .isWorking = true}, false},
      {"taken", facility::kCabinet, {.gotReward = true, .isWorking = true}, false},
      {"not in use", facility::kCabinet, {}, false},
  };
  SignIn();
  for (const Case& c : cases) {
    gsl().data.devCnt = c.devCnt;
    rows()[MailReward::Review] = c.review;
    EXPECT_EQ(mail().ShouldShowReviewWindow(), c.rewardable) << c.what;
  }
  gsl().data.devCnt = facility::kCabinet;
  // The facilities suffice and the one row is open, so the answer is false because the list has no
  // row for the review.
  rows() = {open};
  EXPECT_FALSE(mail().ShouldShowReviewWindow()) << "a single row";
}

TEST_F(MailTest, TheFourthFacilityAsksAndACancelTakesTheButtonAway) {
  SignIn();
  game.Do("restore fixtures/early.json\nwait 1");
  game.Get<TotalManager>().AddDev(facility::kCabinet);
  ASSERT_TRUE(Question().IsActive());
  EXPECT_THAT(Question().desc->text(), testing::HasSubstr("1000"));
  EXPECT_TRUE(review().reviewBtn->IsActive());

  game.Do("tap question/cancel");
  // A cancel hides the button but does not count as a review, which is why ShowReviewBtn can bring
  // it back.
  EXPECT_FALSE(review().reviewBtn->IsActive());
  EXPECT_FALSE(gsl().data.reviewed);
  review().ShowReviewBtn();  // As raising a facility's stars does.
  EXPECT_TRUE(review().reviewBtn->IsActive());
}

TEST_F(MailTest, AgreeingOpensTheStoreAndTheReturnClearsTheReviewRow) {
  SignIn();
  // The tutorial reward is collected first, so that the icon seen after the return can stand for
  // the review row alone.
  game.Do("tap hud/mail\ntap mail/collect");
  gsl().data.devCnt = facility::kCabinet;
  review().AskReview();
  game.Do("tap question/ok");
  EXPECT_THAT(game.links().opened, testing::ElementsAre(testing::HasSubstr(".example/")));

  // The store has the focus.
  game.runtime().Pause();
  game.Wait(2);
  // Opening the store is not enough: two seconds of pause change nothing, and it is the Resume
  // that marks the review, stores its date and clears the row.
  EXPECT_FALSE(gsl().data.reviewed);
  EXPECT_FALSE(IconShown());
  game.runtime().Resume();
  game.Wait(0.1);
  EXPECT_TRUE(gsl().data.reviewed);
  EXPECT_TRUE(game.platform().preferences.Has("reviewDate"));
  EXPECT_TRUE(rows()[MailReward::Review].isClear);
  EXPECT_TRUE(IconShown());

  // Once rewardable no more, it neither asks nor shows its button.
  review().AskReview();
  EXPECT_FALSE(Question().IsActive());
  EXPECT_FALSE(review().reviewBtn->IsActive());
  const int gems = Gems();
  game.Do("tap hud/mail\ntap mail/collect");
  EXPECT_EQ(Gems(), gems + 1000);
}

TEST_F(MailTest, ALostMailboxFileTakesBackAReviewThatWasNeverRewarded) {
  // The review flag is saved here without going through the store, so no mail row was cleared for
  // it. The start after the crash finds the flag without its row and takes it back, which leaves
  // the review open to be asked for again.
  gsl().data.reviewed = true;
  gsl().SaveReviewData();
  gsl().SaveGameData();
  game.Crash();
  EXPECT_FALSE(gsl().data.reviewed);
}

}  // namespace
}  // namespace tovalin
