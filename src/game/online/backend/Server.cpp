/*
 * Talks to the backend for the signed-in account: cloud saves, account records, coupons and the
 * ban check. Requests go through one Send, whose replies come back later with the Server they were
 * sent from, so they check again what may have changed meanwhile, such as the account. The token,
 * the upload queue and the current instance are shared by the whole run. A stored mark ties
 * loading and saving together: while an account's cloud record is still to be loaded, its uploads
 * are dropped, so that this device cannot overwrite a record it has not read.
 */
#include "game/online/backend/Server.h"

#include <cctype>
#include <exception>
#include <utility>

#include "base/Log.h"
#include "base/Record.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/online/account/User.h"
#include "game/online/backend/BackendCall.h"
#include "game/online/cloud/GameDataManager.h"
#include "game/online/coupon/CouponManager.h"
#include "platform/GamesSignIn.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

constexpr const char* kJson = BackendCall::kJson;
constexpr int kNoRecord = 404;  // The backend keeps no cloud record for the account.
// The account whose cloud record this device must still load. One is enough: a sign-in to another
// games player loads that player's record whenever the backend can have one, so the account due
// before may give way.
constexpr std::string_view kLoadDueKey = "cloudLoadDue";

// The uid is kept beside the JSON so that the load mark can be checked just before sending.
struct Upload {
  std::string uid;
  std::string json;
};

// What outlives every instance: it lasts as long as the run.
struct Shared {
  Handle<Server> current;
  bool shuttingDown = false;
  std::string loaded;
  std::string token;
  std::shared_ptr<const HttpCall> upload;  // The last one sent; it may have ended.
  std::optional<Upload> waitingUpload;
};

Shared& State() { return Component::runtime().Shared<Shared>(); }

bool Failed(const HttpResult& result) { return BackendCall::Failed(result); }
bool FailedOrRefused(const HttpResult& result) { return BackendCall::FailedOrRefused(result); }

// Written through at once: a crash before the answer must find the load still due.
void SetLoadDue(const std::string& uid, bool due) {
  Preferences& preferences = Component::platform().preferences;
  const bool stored = preferences.GetText(kLoadDueKey) == uid;
  // Clearing touches only the account's own mark: with A stored, clearing B changes nothing, while
  // marking B replaces A.
  if (stored == due) return;
  if (due) {
    preferences.SetText(kLoadDueKey, uid);
  } else {
    preferences.Delete(kLoadDueKey);
  }
  preferences.Flush();
}

}  // namespace

Server* Server::Instance() {
  Shared& state = State();
  // Callers must expect null once shutdown has begun; otherwise a late call would create a new
  // Server.
  if (state.shuttingDown) return nullptr;
  if (!state.current) {
    // One placed in the scene is preferred; failing that, a Server is made under the objects that
    // survive scene loads.
    if (Server* found = scene().Provided<Server>()) {
      state.current = found;
    } else {
      Object& holder = runtime().scenes().survivors().AddChild("ServerManager");
      state.current = &holder.Add<Server>();
    }
  }
  return state.current.get();
}

void Server::SetToken(std::string token) { State().token = std::move(token); }
const std::string& Server::token() { return State().token; }
const std::string& Server::loaded() { return State().loaded; }

void Server::OnCreate() {
  haveToLoad = false;
  Shared& state = State();
  // A new instance ends the shutdown state left by one destroyed earlier, so Instance answers
  // again.
  state.shuttingDown = false;
  state.current = this;
  object().SurviveSceneLoads();
  // Each reference is replaced only when the scene provides one.
  if (auto* found = scene().Provided<GameDataManager>()) gdm = found;
  if (auto* found = scene().Provided<GameSaveLoad>()) gsl = found;
  if (auto* found = scene().Provided<CouponManager>()) cm = found;
}

void Server::OnDestroy() { State().shuttingDown = true; }
void Server::OnQuit() { State().shuttingDown = true; }

std::optional<bool> Server::ReadBoolean(std::string_view text) {
  // The casts to unsigned char matter here and below: these functions are undefined for negative
  // values, which bytes outside ASCII may have as plain char.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // " True\n" reads as true, while "1" or an empty text gives no value. Callers compare with true,
  // so an unreadable answer counts as a no.
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

std::shared_ptr<const HttpCall> Server::Send(HttpRequest::Method method, std::string path,
                                             std::string body, std::string contentType,
                                             Reply reply) {
  BackendCall::Reply answer;
  // An empty reply is left empty instead of being wrapped, so that BackendCall can tell there is
  // nothing to call.
  if (reply) {
    answer = [this, reply = std::move(reply)](const HttpResult& result) { reply(*this, result); };
  }
  return BackendCall::Send(*this, method, std::move(path), std::move(body), std::move(contentType),
                           std::move(answer));
}

void Server::SendForm(std::string path,
                      const std::vector<std::pair<std::string, std::string>>& form, Reply reply) {
  Send(HttpRequest::Method::Post, std::move(path), HttpClient::Form(form), BackendCall::kForm,
       std::move(reply));
}

void Server::ShowLoading(bool shown) {
  // The overlay belongs to the scene of `gdm`, and goes with it.
  Object* overlay = loading ? loading.get() : gdm ? gdm->loading : nullptr;
  if (overlay) overlay->SetActive(shown);
}

bool Server::LoadDue(const std::string& uid) {
  // An empty uid is never due, whatever the preference holds.
  return !uid.empty() && platform().preferences.GetText(kLoadDueKey) == uid;
}

void Server::LoadGameData(const std::string& uid) {
  if (!platform().gamesSignIn.Player()) return;
  Server* server = Instance();
  if (!server || uid.empty()) return;
  // Marked before the request goes out. The mark is removed only when the backend has no record or
  // the loaded data has been accepted; after any other outcome it stays, and uploads for this
  // account are held off.
  SetLoadDue(uid, true);
  server->SendForm("loadGameData", {{"uid", uid}}, [uid](Server& self, const HttpResult& result) {
    // Nothing in the cloud can be lost by the uploads of this device.
    if (result.kind == HttpResult::Kind::HttpError && result.status == kNoRecord) {
      return SetLoadDue(uid, false);
    }
    if (FailedOrRefused(result)) return;
    const User& user = User::Instance();
    // The player may have switched accounts while the request was under way, and this record must
    // not replace another account's game.
    if (!user.mainUser || user.mainUser->uid != uid) return;
    // The scene that asked has gone: its game is no longer the one to replace.
    if (!self.gdm) return;
    self.ShowLoading(true);
    std::optional<GameData> data = FromJson<GameData>(result.text);
    if (!data) return self.ShowLoading(false);
    State().loaded = "Loaded";
    // If the data is not accepted, the load stays due.
    if (self.gdm->SettingDataLoaded(data)) SetLoadDue(uid, false);
  });
}

void Server::SaveGameData(const std::string& /*uid*/, const GameData& data) {
  // The uid inside the data decides the account, not the parameter.
  if (data.uid.empty()) return;
  std::string json = ToJson(data);
  if (json.empty()) return;
  // Only the newest save waits. If saves B and C come while A is being sent, C replaces B, and the
  // backend gets A, then C.
  State().waitingUpload = Upload{.uid = data.uid, .json = std::move(json)};
  SendWaitingUpload();
}

void Server::SendWaitingUpload() {
  Shared& state = State();
  // One upload at a time, so that an older save cannot arrive after a newer one and overwrite it.
  if (state.upload && !state.upload->done()) return;
  std::optional<Upload> next = std::exchange(state.waitingUpload, std::nullopt);
  // The waiting save has already been taken out, so one for an account whose load is due is
  // discarded, not kept for later.
  if (!next || LoadDue(next->uid)) return;
  state.upload = Send(HttpRequest::Method::Put, "saveGameData", std::move(next->json), kJson,
                      [](Server&, const HttpResult&) {
                        // Runs after success and failure alike; a failed upload is not repeated,
                        // but a newer one gets its turn. The finished call already counts as done,
                        // so the check at the top lets the next one through.
                        if (Server* current = Instance()) current->SendWaitingUpload();
                      });
}

void Server::UserChange(const std::string& email, const std::string& email2,
                        const std::string& uid) {
  if (email.empty() || email2.empty() || uid.empty()) return;
  SendForm("userChange", {{"email", email}, {"email2", email2}, {"uid", uid}},
           [](Server& self, const HttpResult& result) {
             if (Failed(result) || !self.gsl) return;
             // An HTTP error gets this far too, but changes nothing unless its text reads as true.
             if (ReadBoolean(result.text) == true) self.gsl->data.changeIDfinised = true;
           });
}

void Server::NewUserJsonDBSave(const std::string& json, std::function<void()> callback) {
  Send(HttpRequest::Method::Post, "newUserCreate", json, kJson,
       [callback = std::move(callback)](Server&, const HttpResult& result) {
         // Any answer from the backend runs the callback, an HTTP error included. After a
         // connection error it is not called.
         if (!Failed(result) && callback) callback();
       });
}

void Server::NewUserInventoryJsonDBSave(const std::string& json, std::function<void()> callback) {
  Send(HttpRequest::Method::Post, "newUserInvenCreate", json, kJson,
       [callback = std::move(callback)](Server&, const HttpResult& result) {
         if (!Failed(result) && callback) callback();
       });
}

void Server::GetUserDataDB(const std::string& uid, std::function<void()> callback) {
  // The uid is escaped because it becomes part of the query string.
  Send(HttpRequest::Method::Get, std::string("userDataReturn?uid=") + HttpClient::Escape(uid), {},
       {}, [callback = std::move(callback)](Server&, const HttpResult& result) {
         if (Failed(result)) return;
         std::optional<User::userLoginData> record = FromJson<User::userLoginData>(result.text);
         // A text that gives no record leaves the present user in place, and the callback does not
         // run.
         if (!record) return;
         User::Instance().mainUser = std::move(record);
         if (callback) callback();
       });
}

void Server::UseCoupon(const std::string& uid, const std::string& tid) {
  ShowLoading(true);
  const auto reply = [](Server& self, const HttpResult& result) {
    CouponManager* panel = self.cm.get();
    // The panel may have gone with its scene by the time the answer comes.
    if (Failed(result) || !panel) return self.ShowLoading(false);
    const std::optional<CouponManager::coupon> gift =
        result.kind == HttpResult::Kind::Answer ? FromJson<CouponManager::coupon>(result.text)
                                                : std::nullopt;
    // An HTTP error, an unreadable answer and a gift without a tid all end in the same failure
    // message.
    if (!gift || gift->tid.empty()) {
      panel->ShowFailure();
      return self.ShowLoading(false);
    }
    panel->Grant(*gift);
    self.ShowLoading(false);
  };
  // Covers only building and sending the request. The reply runs later, outside this block, so
  // here the overlay has to be taken down by hand.
  try {
    SendForm("useCoupon", {{"uid", uid}, {"tid", tid}}, reply);
  } catch (const std::exception& error) {
    WriteLog(LogLevel::Warning, std::string("A coupon could not be sent: ") + error.what());
    if (cm) cm->ShowFailure();
    ShowLoading(false);
  }
}

void Server::GetBannedUserCheck() {
  const User& user = User::Instance();
  // Without a signed-in user, or with the check switched off, no request is made, and so the load
  // that follows the check does not start from here either.
  if (!user.IsSignedIn() || !gsl || !gsl->tc || !gsl->tc->banCheck) return;
  GetBannedUserCheckToServer(user.mainUser->uid);
}

void Server::GetBannedUserCheckToServer(const std::string& uid) {
  SendForm("bannedUser", {{"uid", uid}}, [uid](Server& self, const HttpResult& result) {
    const User& user = User::Instance();
    // A failed or unreadable check counts as not banned, so a backend problem does not lock a
    // player out.
    const bool banned = !FailedOrRefused(result) && ReadBoolean(result.text) == true;
    // The ban applies only if the account that was asked about is still signed in.
    if (banned && user.mainUser && user.mainUser->uid == uid) {
      if (self.gdm) self.gdm->ChangeSceneForBannedUser();
      return;
    }
    // The cloud load waits for the ban check, so a banned account does not get this far. It uses
    // the account signed in now, which may differ from the one checked.
    if (self.haveToLoad && user.mainUser) self.LoadGameData(user.mainUser->uid);
  });
}

void Server::TestInit(const std::string& uid) { SendForm("testinit", {{"uid", uid}}, {}); }

void Server::Get() { Send(HttpRequest::Method::Get, "chat?test=asd", {}, {}, {}); }

// The token goes with it, so the address stays the backend's.
void Server::getGameData(const std::string& path, const std::string& uid) {
  SendForm(path, {{"uid", uid}}, [](Server&, const HttpResult& result) {
    if (Failed(result)) return;
    std::optional<User::userGameData> record = FromJson<User::userGameData>(result.text);
    // The data held so far is replaced only by a record that could be read.
    if (record) User::Instance().mainGameData = std::move(record);
  });
}

void Server::Post() { SendForm("chatpost", {{"test", "myPostTest"}}, {}); }

}  // namespace tovalin
