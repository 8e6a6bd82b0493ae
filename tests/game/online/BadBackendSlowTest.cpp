/*
 * Runs the game against a local HTTP server that misbehaves in one chosen way, or against a port
 * where none listens. One test starts in the village, sends a coupon, a cloud load and a cloud
 * save, and runs frames until the loading overlay goes. The other begins at the boot scene and
 * expects to reach the village. Short time-outs in the settings keep the waits brief, and both
 * tests go through the same list of faults.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "desktop/Services.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/foundation/boot/SceneNames.h"
#include "game/foundation/interface/AlertManager.h"
#include "game/foundation/interface/AlertViews.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/account/User.h"
#include "game/online/backend/Server.h"
#include "game/online/cloud/GameDataManager.h"
#include "game/online/coupon/CouponManager.h"
#include "game/online/prompts/ZUVUpdateManager.h"
#include "platform/Preferences.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// A new value also needs an entry in kFaults, or no test uses it, and a case in the switch, or it
// is answered with status 500.
enum class Fault { Down, Stalls, BadJson, WrongTypes, HugeBody, ServerError };

// A backend that answers every request, of any path, in one bad way; or none that answers at all.
class BadBackend {
 public:
  explicit BadBackend(Fault fault) {
    // port_ stays 0, which makes url() point at the port where nothing listens.
    if (fault == Fault::Down) return;
    const auto answer = [fault](const httplib::Request&, httplib::Response& response) {
      switch (fault) {
        case Fault::Stalls:
          // Longer than the 3 seconds a request may take. The late reply is well formed, so gems
          // or a loaded record would show that it had been accepted after the time-out.
          std::this_thread::sleep_for(std::chrono::milliseconds(4500));
          response.set_content(R"({"uid":"cat-1","tid":"CATS2026GIFT","gem":100})", "text/plain");
          return;
        case Fault::BadJson:
          response.set_content(R"({"uid":"cat-1","tid":)", "application/json");
          return;
        case Fault::WrongTypes:
          response.set_content(R"({"uid":7,"tid":["CATS2026GIFT"],"gem":"lots","catCnt":"x"})",
                               "application/json");
          return;
        case Fault::HugeBody:
          // 1 MiB, sixteen times maxReplyBytes, and nested so deeply that a recursive parser could
          // exhaust its stack.
          response.set_content(std::string(1 << 20, '['), "application/json");
          return;
        default:
          response.status = 500;
          response.set_content("oops", "text/plain");
      }
    };
    server_.Get(".*", answer);
    server_.Post(".*", answer);
    server_.Put(".*", answer);
    // Binding happens before the thread starts, so port_ is set by the time url() is called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    listener_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~BadBackend() {
    // The listener returns only after stop(), so joining first would wait forever. With
    // Fault::Down there is no thread to join.
    server_.stop();
    if (listener_.joinable()) listener_.join();
  }

  // Nothing listens on the first port of this machine.
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_ ? port_ : 1); }

 private:
  httplib::Server server_;
  std::thread listener_;
  int port_ = 0;
};

constexpr Fault kFaults[] = {Fault::Down,       Fault::Stalls,   Fault::BadJson,
                             Fault::WrongTypes, Fault::HugeBody, Fault::ServerError};
constexpr const char* kQuickTimeOuts =
    R"({"backend": {"connectSeconds": 1, "requestSeconds": 3, "maxReplyBytes": 65536}})";

// The village, signed in, when the backend goes bad: the coupon's overlay comes down, a cloud load
// changes nothing, the game runs on meanwhile and keeps all its progress.
TEST(BadBackendSlowTest, NoFrameWaitsForABadBackendAndNothingIsLost) {
  for (const Fault fault : kFaults) {
    SCOPED_TRACE(static_cast<int>(fault));
    // Declared before the game and therefore destroyed after it, so the backend stays up for as
    // long as the game can call it.
    BadBackend backend(fault);
    TestGame game({.backend = backend.url(), .settingsJson = kQuickTimeOuts});
    game.Do("restore fixtures/full.json\ninclude play/steps/pass-title.play");
    // The sign-in is set by hand, since this backend could not complete one.
    Server::SetToken("token");
    User::Instance().mainUser = User::userLoginData{.uid = "cat-1", .email = "Anony"};
    auto& gsl = game.Get<GameSaveLoad>();
    // Progress is noted before the first request, to be compared once the replies or time-outs are
    // in.
    const int cats = gsl.data.catCnt;
    const int boxes = gsl.data.boxCashCnt;
    const int gems = game.Get<JweChecker>().JweNow();
    const auto walkers = [&game] { return game.Do("state").Find("cats")->Dump(); };
    const std::string catsBefore = walkers();
    const int loads = game.runtime().scenes().loadCount();

    auto& panel = game.Get<CouponManager>();
    panel.couponInsert->SetText("CATS2026GIFT");
    panel.UseCoupon();
    // The load and the save go out while the coupon request may still be open, so the overlay has
    // to come down with several requests pending.
    Server& server = *Server::Instance();
    server.LoadGameData("cat-1");
    game.Get<GameDataManager>().SaveDataToServer();
    Object& overlay = *server.loading;
    ASSERT_TRUE(overlay.IsActive());

    // The time-outs count real time, which a headless frame does not take.
    int framesUnderIt = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    // The deadline ends the loop if the overlay never goes, so the test fails instead of hanging.
    while (overlay.IsActive() && std::chrono::steady_clock::now() < deadline) {
      game.RunFrame();
      ++framesUnderIt;
    }
    EXPECT_FALSE(overlay.IsActive());
    if (fault == Fault::Stalls) {
      // While the backend stalls, a frame that waited for it would take seconds, and far fewer
      // than 60 would fit.
      EXPECT_GT(framesUnderIt, 60) << "the village went on under the overlay";
    }
    game.Wait(1);
    EXPECT_NE(walkers(), catsBefore) << "the cats walk on";

    AlertOk& alert = *game.Get<AlertManager>().alertOk;
    // These three send a reply in time and within the size limit, so the player is told. The other
    // faults give no usable reply and raise no alert.
    const bool answered =
        fault == Fault::BadJson || fault == Fault::WrongTypes || fault == Fault::ServerError;
    EXPECT_EQ(alert.IsActive(), answered) << "an answer that is no coupon is refused aloud";
    // The alert has to be closed first, or it would itself cover the shop button tapped next.
    if (alert.IsActive()) alert.ok->onClick.Raise();
    EXPECT_EQ(game.Try("tap hud/shop"), std::nullopt) << "nothing covers the village";

    // The count was taken before the requests, so one more scene load would mean that a reply had
    // been taken for a saved game.
    EXPECT_EQ(game.runtime().scenes().loadCount(), loads) << "no record replaced the progress";
    EXPECT_EQ(Server::loaded(), "");
    // The code stays in the field, so the player can send it again without typing it.
    EXPECT_EQ(panel.couponInsert->text(), "CATS2026GIFT");
    EXPECT_EQ(gsl.data.boxCashCnt, boxes);
    EXPECT_EQ(game.Get<JweChecker>().JweNow(), gems);
    // Starting again checks the stored progress too, not just what is in memory.
    game.Restart();
    EXPECT_EQ(game.Get<GameSaveLoad>().data.catCnt, cats);
  }
}

// Whatever the backend does, the start goes on to the village, and the store's answer does not
// depend on it.
TEST(BadBackendSlowTest, TheStartGoesOnWhateverTheBackendDoes) {
  for (const Fault fault : kFaults) {
    SCOPED_TRACE(static_cast<int>(fault));
    BadBackend backend(fault);
    TestGame game({.scene = kBootScene, .backend = backend.url(), .settingsJson = kQuickTimeOuts});
    game.Wait(7);
    EXPECT_EQ(game.scene().name(), kMainScene);
    // The stamp must be there under each fault, including the one where nothing answers.
    EXPECT_TRUE(game.platform().preferences.Has(ZUVUpdateManager::kStampKey));
  }
}

}  // namespace
}  // namespace tovalin
