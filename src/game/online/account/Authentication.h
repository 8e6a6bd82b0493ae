#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/HttpClient.h"

namespace tovalin {

struct Platform;

// An account of the authentication service.
struct AuthUser {
  std::string uid;
  std::uint64_t createDate = 0;
  std::string player;  // The games-service player who signs in to it, or empty.

  bool operator==(const AuthUser&) const = default;
};

// The game's sign-in service: accounts, anonymous or a games-service player's, each proved by a
// token. The token of the current account is kept in protected storage, so that an anonymous
// player keeps their account from one run to the next, and handed to the backend's client.
class Authentication {
 public:
  static constexpr const char* kTokenKey = "authToken";

  // `tokenKey` names where the token is kept: the game's own account is at `kTokenKey`, and a
  // developer tool keeps an account of its own under another name, apart from the player's.
  explicit Authentication(Platform& platform, std::string tokenKey = kTokenKey);

  // The account signed in now, for the whole run; none before the first sign-in.
  const std::optional<AuthUser>& currentUser() const;

  // Each begins a request; `Finish` on its ended call then tells the account it signed in to, and
  // makes it current. Anonymously, the stored account is taken again while its token holds.
  std::shared_ptr<const HttpCall> SignInAnonymously();
  std::shared_ptr<const HttpCall> SignInAsPlayer(const std::string& player,
                                                 const std::string& secret);
  std::shared_ptr<const HttpCall> LinkPlayer(const std::string& player, const std::string& secret);
  std::optional<AuthUser> Finish(const HttpCall& call);

  // A stored token that no longer signs in is forgotten, and a new account made.
  std::shared_ptr<const HttpCall> ResumeOrSignInAnonymously(const HttpCall& resumed);

  // Forgets the current account at once; the backend is told without waiting for its answer.
  void SignOut();
  void Delete();

  // Told after each sign-in and sign-out of this instance.
  std::function<void()> onStateChanged;

 private:
  std::shared_ptr<const HttpCall> Send(HttpRequest::Method method, const std::string& path,
                                       std::string form);
  void Forget();

  Platform& platform_;
  std::string tokenKey_;
};

}  // namespace tovalin
