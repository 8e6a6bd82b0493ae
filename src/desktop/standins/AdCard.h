#pragma once

#include <optional>
#include <set>
#include <utility>

#include "desktop/standins/AdCardNetwork.h"
#include "platform/RewardedAds.h"

namespace tovalin {

class Replies;
class Settings;
class SystemClock;

// Stands in for an ad service. An ad is a card that covers the game for five seconds and counts
// them down; it then grants its reward and goes. Closing it early earns nothing. The host pauses
// the game while a card is up, as a phone does, and draws the card over the frozen screen.
//
// The settings under "standIns.ads" make loads slow, fail, or fail as without a network, and make
// a loaded ad fail to be displayed. Without a key or a unit for each slot it never starts. Every
// load goes through one network, the stand-in itself, which is also the one that can be asked
// directly. It has no debugger screen, and only counts the times it was asked for one.
class AdCard : public RewardedAds {
 public:
  static constexpr double kSeconds = 5;

  AdCard(const Settings& settings, const SystemClock& clock, Replies& replies)
      : settings_(settings), clock_(clock), replies_(replies), network_(settings, replies) {}

  // A card is the same for everyone, so these are only kept.
  void SetUserId(const std::string& id) override { userId_ = id; }
  void SetPrivacy(const Privacy& privacy) override { privacy_ = privacy; }
  void Listen(Listener& listener) override { listener_ = &listener; }
  void Forget(const Listener& listener) override;
  void Initialise(const std::string& key, const std::vector<std::string>& units) override;
  bool IsReady(const std::string& unit) const override { return ready_.contains(unit); }
  void Load(const std::string& unit) override;
  void Show(const std::string& unit) override;
  void SetWords(Words words) override { words_ = std::move(words); }
  void ShowDebugger() override { ++debuggerShown_; }
  AdNetwork& network() override { return network_; }

  bool IsShowing() const { return showing_.has_value(); }
  // Whole seconds, rounded up, until the card grants its reward.
  int SecondsLeft() const;
  // To be called while a card is up, instead of the game's frames: ends the one whose time is over.
  void Update();
  void CloseEarly();
  int debuggerShown() const { return debuggerShown_; }
  const Words& words() const { return words_; }

 private:
  void Finish(bool rewarded);

  const Settings& settings_;
  const SystemClock& clock_;
  Replies& replies_;
  Listener* listener_ = nullptr;
  std::string userId_;
  Privacy privacy_;
  Words words_;
  std::set<std::string, std::less<>> ready_;
  std::optional<std::string> showing_;
  double shownAt_ = 0;
  AdCardNetwork network_;
  int debuggerShown_ = 0;
};

}  // namespace tovalin
