/*
 * Takes the player from a started scene to a signed-in account. A routine probes the backend until
 * it answers, then chooses between the games-service account and an anonymous one, which is linked
 * when a player is present. Both ways end in SetAfterLoginAuth, which fills the user store and may
 * load the cloud record. The choice to load travels in the server's `haveToLoad`, set before each
 * sign-in and read at the end. The network steps are routines that wait for a shared call and then
 * let `auth` finish it.
 */
#include "game/online/account/Login.h"

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "base/Record.h"
#include "engine/Scene.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/online/backend/Server.h"
#include "game/online/prompts/ZUVRemoteConfigManager.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/PushMessaging.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

using LoginType = User::userLoginData::LoginType;

// The pause before another probe when the last one got no answer.
constexpr double kRetrySeconds = 2;

const std::optional<LocalPlayer>& GamesPlayer() {
  return Component::platform().gamesSignIn.Player();
}

}  // namespace

void Login::OnCreate() {
  auth = std::make_unique<Authentication>(platform());
  auth->onStateChanged = [this] { AuthStateChanged(); };
  user.reset();
  login = false;
}

void Login::OnStart() {
  // The callbacks may come after this component has gone, so each holds a handle and does nothing
  // once that is empty.
  platform().push.Subscribe(
      [self = Handle(this)](const std::string& token) {
        if (self) self->OnTokenReceived(token);
      },
      [self = Handle(this)](const PushMessage& message) {
        if (self) self->OnMessageReceived(message);
      });
  TryToAuth();
}

void Login::OnTokenReceived(const std::string& /*token*/) {
  WriteLog(LogLevel::Info, "Received a registration token");
}

void Login::OnMessageReceived(const PushMessage& message) {
  WriteLog(LogLevel::Info, "Received a new message from: " + message.from);
}

// `login` starts false in each new component, while the user store survives scene loads, so a
// store filled earlier is not enough by itself.
bool Login::IsInitialized() const { return login && User::Instance().IsSignedIn(); }

void Login::TryToAuth() {
  if (gsl && gsl->tc && !gsl->tc->loginCheck) return;
  // After a restore restarted the scene, the account is the one that was restored.
  if (!Server::loaded().empty() && auth->currentUser() && GamesPlayer()) {
    return SetAfterLoginAuth(*auth->currentUser(), LoginType::google);
  }
  // An earlier attempt may still be waiting for its probe; it is stopped so that two do not run
  // side by side.
  co.Stop();
  co = StartRoutine(AuthServiceSignIn(true));
}

// `internetConnected` tells how the previous probe went: true waits for one frame, false for the
// retry pause.
Routine Login::AuthServiceSignIn(bool internetConnected) {
  if (IsInitialized()) co_return;
  if (internetConnected) {
    co_await NextFrame();
  } else {
    co_await RealTime(kRetrySeconds);
  }

  HttpRequest probe{.url = platform().settings.Text("backend.url") + "/probe", .probe = true};
  const std::shared_ptr<const HttpCall> www = platform().http.Send(std::move(probe));
  const Wait probed = Until([www] { return www->done(); });
  co_await probed;
  // Anything but an answer starts the routine afresh, with no limit on tries. The new one is kept
  // in `co`, so TryToAuth can still stop it.
  if (www->result.kind != HttpResult::Kind::Answer) {
    co = StartRoutine(AuthServiceSignIn(false));
    co_return;
  }

  const Authentication::DependencyStatus dependencies = auth->CheckAndFixDependencies();
  platform().analytics.LogEvent("login");
  if (dependencies != Authentication::DependencyStatus::Available) co_return;
  Server* server = Server::Instance();
  if (!server) co_return;
  // Cleared first, so that a value left by an earlier attempt does not decide this one.
  server->haveToLoad = false;

  const std::optional<LocalPlayer>& player = GamesPlayer();
  if (!player) {
    LoginUserByAnony();
    co_return;
  }
  const bool known = platform().preferences.Has("authID");
  // The save belongs to somebody else or to a guest. With "Anony" saved and a player "p1" present,
  // the anonymous account is signed in to first and then linked to "p1"; with "p1" saved, the
  // sign-in goes straight to the games service.
  if (gsl && known && gsl->data.email != player->id) {
    server->haveToLoad = true;
    LoginUserByAnony();
  } else {
    // Without a saved "authID" the cloud record is asked for; with one, the local save is kept.
    server->haveToLoad = !known;
    LoginUserByGooglePlay();
  }
}

// `then` runs only while this component exists, which is why the callers' callbacks can capture a
// bare `this`.
void Login::AskForCredential(std::function<void(std::optional<AuthCredential>)> then) {
  platform().gamesSignIn.RequestServerAuthCode(
      /*forceRefresh=*/true, [self = Handle(this), then = std::move(then)](std::string code) {
        if (!self) return;
        const std::optional<LocalPlayer>& player = GamesPlayer();
        then(Authentication::GetCredential(player ? player->id : std::string(), std::move(code)));
      });
}

void Login::LoginUserByGooglePlay() {
  AskForCredential([this](std::optional<AuthCredential> credential) {
    StartRoutine(Co_LoginUserByGooglePlay(std::move(credential)));
  });
}

// The credential is taken by value, because the routine goes on after its caller has returned.
Routine Login::Co_LoginUserByGooglePlay(std::optional<AuthCredential> credential) {
  if (!credential) co_return;
  const std::shared_ptr<const HttpCall> call = auth->SignInWithCredential(*credential);
  const Wait signedIn = Until([call] { return call->done(); });
  co_await signedIn;
  if (std::optional<AuthUser> account = auth->Finish(*call)) {
    SetAfterLoginAuth(*account, LoginType::google);
  }
}

void Login::LoginUserByAnony() { StartRoutine(Co_LoginUserByAnony()); }

Routine Login::Co_LoginUserByAnony() {
  std::shared_ptr<const HttpCall> call = auth->SignInAnonymously();
  const Wait first = Until([call] { return call->done(); });
  co_await first;
  std::optional<AuthUser> account = auth->Finish(*call);
  // The stored account may be gone, or be a player's by now: a new one is made. Any other failure
  // ends the sign-in, and the next start asks for the same account again.
  if (!account || !account->player.empty()) {
    // `call` now names a second request. The first wait captured its own copy of the pointer, so
    // it is not affected, and the new request needs a wait of its own.
    call = auth->ResumeOrSignInAnonymously(*call, account);
    if (!call) co_return;
    const Wait second = Until([call] { return call->done(); });
    co_await second;
    account = auth->Finish(*call);
  }
  if (!account) co_return;
  if (GamesPlayer()) {
    // The guest's id goes along by value, since a refused link needs it after this routine has
    // ended.
    AskForCredential([this, uidAnony = account->uid](std::optional<AuthCredential> credential) {
      StartRoutine(Co_LinkWithCredentialAsync(std::move(credential), uidAnony));
    });
  } else {
    SetAfterLoginAuth(*account, LoginType::anony);
  }
}

Routine Login::Co_LinkWithCredentialAsync(std::optional<AuthCredential> credential,
                                          std::string uidAnony) {
  if (!credential) co_return;
  const std::shared_ptr<const HttpCall> call = auth->LinkWithCredential(*credential);
  const Wait linked = Until([call] { return call->done(); });
  co_await linked;
  Server* server = Server::Instance();
  if (std::optional<AuthUser> account = auth->Finish(*call)) {
    // The linked account is the guest's own, so the local save goes on and nothing has to be
    // loaded over it.
    if (server) server->haveToLoad = false;
    SetAfterLoginAuth(*account, LoginType::google);
    co_return;
  }
  // A backend that fails for a moment ends the sign-in: the guest keeps their account, and the next
  // start links it again.
  if (!Authentication::LinkRefused(*call)) co_return;
  // The player has an account of their own: it is the one to sign in to, and to load.
  if (server) server->haveToLoad = true;
  // Noted before the sign-out, while the guest's id is still at hand.
  if (gsl) gsl->data.uidAnony = uidAnony;
  auth->SignOut();
  LoginUserByGooglePlay();
}

// The common end of every sign-in. The parameter `signedIn` hides the member flag of the same
// name, which is not touched here.
void Login::SetAfterLoginAuth(const AuthUser& signedIn, LoginType loginType) {
  user = signedIn;
  User& users = User::Instance();
  if (!users.mainUser) users.mainUser.emplace();
  users.mainUser->uid = signedIn.uid;
  const std::optional<LocalPlayer>& player = GamesPlayer();
  // AuthServiceSignIn compares this with the player's id at the next start. A guest is "Anony"
  // here but has an empty email in the user store.
  if (gsl) gsl->data.email = player ? player->id : "Anony";
  users.mainUser->email = player ? player->id : std::string();
  login = true;
  Server* server = Server::Instance();
  // A load that has not yet come through is due at every sign-in, whatever the start was.
  const bool load = server && (server->haveToLoad || Server::LoadDue(users.mainUser->uid));
  // A guest's record is never loaded here, even when a load is due.
  if (loginType != LoginType::anony && load) server->LoadGameData(users.mainUser->uid);
  if (auto* remote = scene().Provided<ZUVRemoteConfigManager>()) remote->Init();
}

void Login::userDataTempSave(LoginType loginType, std::string email, std::string pw) {
  tempLoginType = loginType;
  tempemail = std::move(email);
  temppw = std::move(pw);
}

void Login::userDataInit() { userDataTempSave(LoginType::None, {}, {}); }

// The pending email and password are left out: the email sent is the games-service id, and `pw`
// and `nickname` stay empty.
User::userLoginData Login::NewUserRecord() const {
  // As the engine numbers kinds of device.
  constexpr std::array<std::string_view, 4> kDeviceTypes{"Unknown", "Handheld", "Console",
                                                         "Desktop"};
  const DeviceInfo& device = platform().device.Info();
  const std::optional<AuthUser>& account = auth->currentUser();
  const std::optional<LocalPlayer>& player = GamesPlayer();
  // The position in the list is the number sent: "Handheld" gives 1. A type that is not listed
  // gives 0, the same as "Unknown".
  const auto type = std::ranges::find(kDeviceTypes, device.type);
  return {
      .loginType = tempLoginType,
      .uid = account ? account->uid : std::string(),
      .email = player ? player->id : "Anony",
      .deviceModel = device.model,
      .deviceName = device.name,
      .deviceType = type == kDeviceTypes.end() ? 0 : static_cast<int>(type - kDeviceTypes.begin()),
      .deviceOS = device.operatingSystem,
      .createDate = account ? account->createDate : 0};
}

void Login::loginDataSave(LoginType loginType) {
  userDataTempSave(loginType, tempemail, temppw);
  Server* server = Server::Instance();
  if (!server) return;
  User::userLoginData record = NewUserRecord();
  // Without an account there is nobody to register, and the user store keeps whom it has.
  if (record.uid.empty()) return;
  const User::userGoodsData goods{.uid = record.uid};
  // Made before the call below, whose callback moves `record` away; the order in which arguments
  // are evaluated is not fixed.
  const std::string json = ToJson(record);
  server->NewUserJsonDBSave(json, [record = std::move(record), goods] {
    User::Instance().mainUser = record;
    // Looked up again, because the answer may come after the server object of the request has
    // gone.
    if (Server* next = Server::Instance()) {
      next->NewUserInventoryJsonDBSave(ToJson(goods),
                                       [goods] { User::Instance().mainInventory = goods; });
    }
  });
}

void Login::AuthStateChanged() {
  // SetAfterLoginAuth has already stored the account it completed, so a notice about that same
  // account changes nothing.
  if (auth->currentUser() == user) return;
  signedIn = auth->currentUser().has_value();
  user = auth->currentUser();
}

void Login::SignOut() { auth->SignOut(); }
void Login::TestInit() { auth->SignOut(); }
void Login::UserDelete() { auth->Delete(); }

}  // namespace tovalin
