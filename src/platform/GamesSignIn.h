#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tovalin {

struct LocalPlayer {
  std::string id;
  std::string credential;  // Proves the id to the authentication service. Never log or show it.
};

// The platform's games service, which knows who is playing on this device.
class GamesSignIn {
 public:
  virtual ~GamesSignIn() = default;

  // Signs the local player in without asking anything, and reports whether that succeeded.
  virtual void Authenticate(std::function<void(bool signedIn)> onAnswer) = 0;

  // None while signed out.
  virtual const std::optional<LocalPlayer>& Player() const = 0;
};

}  // namespace tovalin
