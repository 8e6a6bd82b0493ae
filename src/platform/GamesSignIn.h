#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tovalin {

struct LocalPlayer {
  std::string id;
};

// The platform's games service, which knows who is playing on this device.
class GamesSignIn {
 public:
  virtual ~GamesSignIn() = default;

  // Signs the local player in without asking anything, and reports whether that succeeded.
  virtual void Authenticate(std::function<void(bool signedIn)> onAnswer) = 0;

  // None while signed out.
  virtual const std::optional<LocalPlayer>& Player() const = 0;

  // Asks for a one-time code with which the authentication service can prove the player, a fresh
  // one when `forceRefresh` is set, and hands it over later; an empty code while signed out. Never
  // log or show it.
  virtual void RequestServerAuthCode(bool forceRefresh,
                                     std::function<void(std::string code)> onCode) = 0;
};

}  // namespace tovalin
