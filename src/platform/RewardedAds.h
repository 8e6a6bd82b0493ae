#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"
#include "platform/Fonts.h"

namespace tovalin {

// A rewarded-video ad service. Its events may come at any time, between two frames or while the
// game is paused under an ad; a listener only records them.
class RewardedAds {
 public:
  struct Revenue {
    std::string network;
    double amount = 0;
    std::string precision;
  };

  enum class Initialisation {
    Succeeded,
    Failed,           // It may be tried again.
    NoConfiguration,  // No key or no units: it never will work.
  };

  // How the service went through its networks for one load, in the order it asked them.
  struct Waterfall {
    struct Response {
      std::optional<std::string> network;  // None when the service could not tell.
      std::string loadState;
      double latencyMilliseconds = 0;
      std::optional<std::string> credentials;
    };
    double latencyMilliseconds = 0;
    std::vector<Response> responses;
  };

  // What came with a loaded ad.
  struct AdInfo {
    std::string network;
    std::string placement;
    double revenue = 0;
    std::string precision;
    Waterfall waterfall;
  };

  struct AdError {
    int code = 0;  // `kNoNetwork` means that there was no network.
    std::string message;
    int mediatedNetworkCode = 0;  // The last network's own code.
    Waterfall waterfall;
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnInitialised(Initialisation result) = 0;
    virtual void OnLoaded(const std::string& unit, const AdInfo& info) = 0;
    virtual void OnLoadFailed(const std::string& unit, const AdError& error) = 0;
    virtual void OnDisplayed(const std::string& unit) = 0;
    virtual void OnDisplayFailed(const std::string& unit) = 0;
    virtual void OnClicked(const std::string& unit) = 0;
    virtual void OnHidden(const std::string& unit) = 0;
    virtual void OnRewarded(const std::string& unit) = 0;
    virtual void OnRevenuePaid(const std::string& unit, const Revenue& revenue) = 0;
  };

  struct Privacy {
    bool doNotSell = false;
    bool ageRestrictedUser = false;
    bool hasUserConsent = false;
  };

  // What a service that draws its own card says on it, in the game's language and drawn in its
  // font: that the card is an ad, that the reward comes when it ends, and that closing it early
  // earns nothing. A service whose ads carry their own words may ignore them.
  struct Words {
    std::string title;
    std::string untilReward;
    std::string closeEarly;
    Font font = Font::Japanese;
  };

  static constexpr int kNoNetwork = -1009;

  virtual ~RewardedAds() = default;

  // Both before `Initialise`. An empty id is no id.
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetPrivacy(const Privacy& privacy) = 0;

  // Events go to `listener` from now on; none goes anywhere after `Forget`.
  virtual void Listen(Listener& listener) = 0;
  virtual void Forget(const Listener& listener) = 0;
  // `key` is the account's key with the service, and `units` one ad unit for each slot. The result
  // goes to the listener.
  virtual void Initialise(const std::string& key, const std::vector<std::string>& units) = 0;

  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Load(const std::string& unit) = 0;
  // Covers the game, which is paused under the ad and resumed when it is hidden.
  virtual void Show(const std::string& unit) = 0;
  // For the ads shown from now on.
  virtual void SetWords(Words words) = 0;

  // A screen for developers that lists the service's networks and how they are set up.
  virtual void ShowDebugger() = 0;

  // The one network that the game also asks directly.
  virtual AdNetwork& network() = 0;
};

}  // namespace tovalin
