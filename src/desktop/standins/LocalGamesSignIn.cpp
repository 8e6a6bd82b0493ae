/*
 * Signing in turns a secret into a player: the secret comes from the constructor or from protected
 * storage, and the id is cut from its fingerprint, so the same secret gives the same player at
 * each start. Authenticate queues AuthenticateNow on the replies, and RequestServerAuthCode hands
 * out an empty code while nobody is signed in.
 */
#include "desktop/standins/LocalGamesSignIn.h"

#include "desktop/standins/Replies.h"
#include "desktop/storage/Cipher.h"
#include "platform/ProtectedStorage.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

constexpr std::string_view kSecretKey = "playerSecret";
constexpr std::size_t kIdDigits = 20;

}  // namespace

void LocalGamesSignIn::Authenticate(std::function<void(bool)> onAnswer) {
  replies_.After(settings_.Number("standIns.gamesSignIn.delaySeconds"),
                 [this, onAnswer = std::move(onAnswer)] {
                   AuthenticateNow();
                   onAnswer(player_.has_value());
                 });
}

void LocalGamesSignIn::AuthenticateNow() {
  if (secret_ == kNobody || settings_.Flag("standIns.gamesSignIn.fails")) return;
  if (const std::optional<std::string> secret = Secret()) {
    player_ = {.id = 'g' + Fingerprint("player " + *secret).substr(0, kIdDigits)};
    credential_ = *secret;
  }
}

void LocalGamesSignIn::RequestServerAuthCode(bool /*forceRefresh*/,
                                             std::function<void(std::string code)> onCode) {
  replies_.After(
      0, [this, onCode = std::move(onCode)] { onCode(player_ ? credential_ : std::string()); });
}

std::optional<std::string> LocalGamesSignIn::Secret() {
  if (!secret_.empty()) return secret_;
  // The secret is read back rather than returned as made, so one that storage did not keep signs
  // nobody in.
  if (!storage_.Get(kSecretKey)) storage_.Set(kSecretKey, MakeSecret());
  return storage_.Get(kSecretKey);
}

}  // namespace tovalin
