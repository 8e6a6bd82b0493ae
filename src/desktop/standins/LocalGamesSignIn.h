#pragma once

#include "platform/GamesSignIn.h"

namespace tovalin {

class ProtectedStorage;
class Replies;
class Settings;

// Stands in for the games service: a local player, known by a secret. The settings under
// "standIns.gamesSignIn" make it slow or make it fail.
class LocalGamesSignIn : public GamesSignIn {
 public:
  static constexpr std::string_view kNobody = "none";

  // An empty secret stands for this data folder's own player, who is made on first use.
  LocalGamesSignIn(std::string secret, const Settings& settings, ProtectedStorage& storage,
                   Replies& replies)
      : secret_(std::move(secret)), settings_(settings), storage_(storage), replies_(replies) {}

  void Authenticate(std::function<void(bool signedIn)> onAnswer) override;
  const std::optional<LocalPlayer>& Player() const override { return player_; }
  // The code is the player's secret, which the authentication service learns at the first sign-in.
  void RequestServerAuthCode(bool forceRefresh,
                             std::function<void(std::string code)> onCode) override;

  // Answers at once, for a start that skips the scene which asks.
  void AuthenticateNow();

 private:
  std::optional<std::string> Secret();

  std::string secret_;
  const Settings& settings_;
  ProtectedStorage& storage_;
  Replies& replies_;
  std::optional<LocalPlayer> player_;
  std::string credential_;  // The signed-in player's secret.
};

}  // namespace tovalin
