/*
 * Runs the backend test scene: a routine signs in and stores the uid, which the user requests then
 * pass to the server client. Results do not come back to the button methods; the onAnswer handler
 * set at start turns each into one line, and Write puts it on top of a log of limited length.
 */
#include "game/devtools/ServerTestPanel.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Record.h"
#include "engine/ui/Label.h"
#include "game/devtools/ServerTest.h"
#include "game/online/account/Authentication.h"
#include "game/online/account/User.h"
#include "game/online/backend/Server.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/ProtectedStorage.h"

namespace tovalin {
namespace {

// An HTTP error shows its status and text, as in "refused 404: not found". Pending and Answer both
// leave the switch and show the plain text, or "(empty)" when there is none.
std::string Outcome(const HttpResult& result) {
  switch (result.kind) {
    case HttpResult::Kind::ConnectionError:
      return "no connection";
    case HttpResult::Kind::HttpError:
      return Format("refused {0}: {1}", result.status, result.text);
    case HttpResult::Kind::Pending:
    case HttpResult::Kind::Answer:
      break;
  }
  return result.text.empty() ? std::string("(empty)") : result.text;
}

}  // namespace

// Constructor and destructor are defined here because auth_ needs the complete Authentication type
// to destroy its object, and the header only declares that class.
ServerTestPanel::ServerTestPanel() = default;
ServerTestPanel::~ServerTestPanel() = default;

void ServerTestPanel::OnStart() {
  account->SetText("Not signed in");
  server->onAnswer = [this](std::string_view path, const HttpResult& result) {
    std::string outcome = Outcome(result);
    // Write counts lines by their breaks, so an answer spread over several lines has to be joined
    // into one first.
    outcome.erase(std::remove(outcome.begin(), outcome.end(), '\n'), outcome.end());
    Write(std::string(path) + " -> " + outcome);
  };
}

Routine ServerTestPanel::SignInAnonymously() {
  // Always the panel's own account, never the one a game on this data folder signed in to, so
  // that Reset cannot forget a player's cloud save nor a sign-in here replace their token.
  Server::SetToken(platform().protectedStorage.Get(kTokenKey).value_or(std::string()));
  auth_ = std::make_unique<Authentication>(platform(), kTokenKey);
  std::shared_ptr<const HttpCall> call = auth_->SignInAnonymously();
  // The condition holds its own copy of the shared pointer, which keeps the call alive while the
  // routine is suspended.
  const Wait first = Until([call] { return call->done(); });
  co_await first;
  std::optional<AuthUser> user = auth_->Finish(*call);
  if (!user) {
    // The second try starts from the finished first call. When it returns no call, there is
    // nothing to wait for and user is tested as it stands.
    call = auth_->ResumeOrSignInAnonymously(*call, user);
    if (call) {
      const Wait second = Until([call] { return call->done(); });
      co_await second;
      user = auth_->Finish(*call);
    }
  }
  if (!user) {
    Write("sign-in -> failed");
    // Leaving here keeps the uid of an earlier successful sign-in, so later requests go on using
    // it.
    co_return;
  }
  uid = user->uid;
  // A minimal local record; GetUserData replaces it with the one from the backend.
  User::Instance().mainUser = User::userLoginData{
      .loginType = User::userLoginData::LoginType::anony, .uid = uid, .email = "Anony"};
  account->SetText("Account " + uid);
  Write("sign-in -> " + uid);
}

void ServerTestPanel::Get() { server->Get(); }
void ServerTestPanel::Post() { server->Post(); }

void ServerTestPanel::GetUserData() {
  // The server client reports to onAnswer before this callback runs, so the summary line ends up
  // above the raw answer in the log.
  server->GetUserDataDB(uid, [this] {
    const auto& user = User::Instance().mainUser;
    Write("user record -> " + (user ? user->nickname + " / " + user->email : std::string()));
  });
}

void ServerTestPanel::NewUser() {
  const DeviceInfo& device = platform().device.Info();
  const User::userLoginData record{.nickname = "Tester",
                                   .loginType = User::userLoginData::LoginType::anony,
                                   .uid = uid,
                                   .email = "Anony",
                                   .deviceModel = device.model,
                                   .deviceName = device.name,
                                   .deviceOS = device.operatingSystem};
  server->NewUserJsonDBSave(ToJson(record), {});
}

void ServerTestPanel::NewInventory() {
  server->NewUserInventoryJsonDBSave(ToJson(User::userGoodsData{.uid = uid, .coin = 100}), {});
}

void ServerTestPanel::TestInit() { server->TestInit(uid); }

void ServerTestPanel::Write(const std::string& line) {
  lines_ = line + (lines_.empty() ? "" : "\n") + lines_;
  // The breaks number one less than the lines. With kLines at 9, nine breaks mean ten lines, and
  // cutting at the last break drops the oldest and leaves nine. One cut is enough as long as each
  // call adds a single line.
  const auto lines = std::count(lines_.begin(), lines_.end(), '\n');
  if (lines >= kLines) lines_.erase(lines_.rfind('\n'));
  log->SetText(lines_);
}

}  // namespace tovalin
