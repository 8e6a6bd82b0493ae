/*
 * Builds the requests of the sign-in service and turns their answers into the current account. A
 * sign-in method only begins a call; once it has ended, the caller hands it to `Finish`, which
 * stores the token, sets the account and calls `onStateChanged`. The account is shared across the
 * run and the token sits in `Server`, so instances have both in common, while each has its own
 * storage key and callback. `Forget` undoes the work of `Finish`.
 */
#include "game/online/account/Authentication.h"

#include <utility>
#include <vector>

#include "base/Json.h"
#include "engine/Runtime.h"
#include "game/online/backend/Server.h"
#include "platform/Platform.h"
#include "platform/ProtectedStorage.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

struct Session {
  std::optional<AuthUser> current;
  // Calls that nobody waits for, kept until they end: a call that nobody holds is dropped unsent.
  std::vector<std::shared_ptr<const HttpCall>> told;
};

Session& State() { return Runtime::Current().Shared<Session>(); }

constexpr int kRefused = 401;  // The token signs in no account.
constexpr int kTaken = 409;    // A link that the accounts as they are do not allow.

// The kind is checked too, so a failure that brought no HTTP status never counts as a refusal.
bool Answered(const HttpResult& result, int status) {
  return result.kind == HttpResult::Kind::HttpError && result.status == status;
}

// Sends without waiting for the answer.
void Tell(std::shared_ptr<const HttpCall> call) {
  // Ended calls are cleared out whenever a new one is added, which keeps the list from growing
  // through the run.
  std::erase_if(State().told, [](const auto& sent) { return sent->done(); });
  State().told.push_back(std::move(call));
}

}  // namespace

Authentication::Authentication(Platform& platform, std::string tokenKey)
    : platform_(platform), tokenKey_(std::move(tokenKey)) {
  // A token already in use wins, so a later instance with another `tokenKey` does not switch the
  // account.
  if (Server::token().empty()) {
    if (std::optional<std::string> stored = platform_.protectedStorage.Get(tokenKey_)) {
      Server::SetToken(*stored);
    }
  }
}

const std::optional<AuthUser>& Authentication::currentUser() const { return State().current; }

Authentication::DependencyStatus Authentication::CheckAndFixDependencies() {
  constexpr std::string_view kCheckKey = "authCheck";
  // Tries the storage out by writing an entry and deleting it again; both must succeed.
  const bool keeps = platform_.protectedStorage.Set(kCheckKey, "1") &&
                     platform_.protectedStorage.Delete(kCheckKey);
  return keeps && !platform_.settings.Text("backend.url").empty() ? DependencyStatus::Available
                                                                  : DependencyStatus::Unavailable;
}

std::optional<AuthCredential> Authentication::GetCredential(const std::string& player,
                                                            std::string code) {
  if (player.empty() || code.empty()) return std::nullopt;
  return AuthCredential{.player = player, .code = std::move(code)};
}

std::shared_ptr<const HttpCall> Authentication::Send(HttpRequest::Method method,
                                                     const std::string& path, std::string form) {
  HttpRequest request{.method = method,
                      .url = platform_.settings.Text("backend.url") + path,
                      .body = std::move(form),
                      .contentType = "application/x-www-form-urlencoded"};
  // The forms carry no account id, so this header is what tells the backend which account a link,
  // sign-out or deletion concerns.
  if (!Server::token().empty()) {
    request.headers.emplace_back("Authorization", "Bearer " + Server::token());
  }
  return platform_.http.Send(std::move(request));
}

std::shared_ptr<const HttpCall> Authentication::SignInAnonymously() {
  // With a token this asks for the account it belongs to; without one it creates a new account.
  if (!Server::token().empty()) return Send(HttpRequest::Method::Get, "/auth1/account", {});
  return Send(HttpRequest::Method::Post, "/auth1/anonymous", {});
}

std::shared_ptr<const HttpCall> Authentication::ResumeOrSignInAnonymously(
    const HttpCall& resumed, const std::optional<AuthUser>& account) {
  // A 401 forgets the token before the new request is built, as `Send` would otherwise attach it.
  // With a 500 and no account, null is returned and the token stays. A given account goes straight
  // on to the new request.
  if (Answered(resumed.result, kRefused)) {
    Forget();
  } else if (!account) {
    return nullptr;
  }
  return Send(HttpRequest::Method::Post, "/auth1/anonymous", {});
}

bool Authentication::LinkRefused(const HttpCall& link) {
  return Answered(link.result, kTaken) || Answered(link.result, kRefused);
}

std::shared_ptr<const HttpCall> Authentication::SignInWithCredential(
    const AuthCredential& credential) {
  return Send(HttpRequest::Method::Post, "/auth1/player",
              HttpClient::Form({{"player", credential.player}, {"secret", credential.code}}));
}

std::shared_ptr<const HttpCall> Authentication::LinkWithCredential(
    const AuthCredential& credential) {
  return Send(HttpRequest::Method::Post, "/auth1/link",
              HttpClient::Form({{"player", credential.player}, {"secret", credential.code}}));
}

std::optional<AuthUser> Authentication::Finish(const HttpCall& call) {
  // Each early return comes before any state is changed, so a failed call leaves the current
  // account and token as they were.
  if (call.result.kind != HttpResult::Kind::Answer) return std::nullopt;
  const std::optional<Json> reply = Json::Parse(call.result.text);
  if (!reply) return std::nullopt;
  const auto text = [&](std::string_view key) {
    // A key that is missing or does not hold a string reads as empty.
    const Json* found = reply->Find(key);
    const std::string* value = found ? found->As<std::string>() : nullptr;
    return value ? *value : std::string();
  };
  AuthUser user{.uid = text("uid"), .player = text("player")};
  if (const Json* created = reply->Find("createDate")) {
    user.createDate = static_cast<std::uint64_t>(created->Number().value_or(0));
  }
  if (user.uid.empty()) return std::nullopt;
  // A reply without a token keeps the one in use.
  if (const std::string token = text("token"); !token.empty()) {
    Server::SetToken(token);
    platform_.protectedStorage.Set(tokenKey_, token);
  }
  State().current = user;
  // Called last, so that the listener already sees the new account and token.
  if (onStateChanged) onStateChanged();
  return user;
}

void Authentication::SignOut() {
  if (!State().current) return;
  // Must come before `Forget`: `Send` copies the token into the request, and `Forget` then clears
  // it.
  Tell(Send(HttpRequest::Method::Post, "/auth1/signOut", {}));
  Forget();
}

void Authentication::Delete() {
  if (!State().current) return;
  // Built while the token is still set, for the same reason as in `SignOut`.
  Tell(Send(HttpRequest::Method::Post, "/auth1/delete", {}));
  Forget();
}

// Clears the account, the token in use and the stored one. If the stored token stayed, the
// constructor would take it up again on the next run.
void Authentication::Forget() {
  State().current.reset();
  Server::SetToken("");
  platform_.protectedStorage.Delete(tokenKey_);
  if (onStateChanged) onStateChanged();
}

}  // namespace tovalin
