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

// What proves a games-service player to the sign-in service: the player's id and a one-time code
// from the games service. Never log or show the code.
struct AuthCredential {
  std::string player;
  std::string code;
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

  // Whether what the service needs of the device is there: an address to sign in at, and a
  // protected storage that keeps the token. Nothing on this platform can be fixed.
  enum class DependencyStatus { Available, Unavailable };
  DependencyStatus CheckAndFixDependencies();

  // None without a code.
  static std::optional<AuthCredential> GetCredential(const std::string& player, std::string code);

  // Each begins a request; `Finish` on its ended call then tells the account it signed in to, and
  // makes it current. Anonymously, the stored account is taken again while its token holds.
  std::shared_ptr<const HttpCall> SignInAnonymously();
  std::shared_ptr<const HttpCall> SignInWithCredential(const AuthCredential& credential);
  // Lets the credential's player sign in to the current account from now on.
  std::shared_ptr<const HttpCall> LinkWithCredential(const AuthCredential& credential);
  std::optional<AuthUser> Finish(const HttpCall& call);

  // Follows an anonymous sign-in, `resumed`, that gave no guest's account to keep: `account` is
  // none, or a player's by now. Begins a new anonymous account when the stored one is a player's,
  // or gone (its token refused, 401, which is then forgotten). On any other failure, of the
  // connection or of the backend, the token stays for the next start, and none is begun.
  std::shared_ptr<const HttpCall> ResumeOrSignInAnonymously(const HttpCall& resumed,
                                                            const std::optional<AuthUser>& account);
  // Whether a link that gave no account was turned down: the player has an account of their own,
  // or the current account is gone. Any other failure is of the moment, and keeps the account.
  static bool LinkRefused(const HttpCall& link);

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
