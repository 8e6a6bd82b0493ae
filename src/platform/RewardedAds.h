#pragma once

#include <string>
#include <vector>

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

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnInitialised(Initialisation result) = 0;
    virtual void OnLoaded(const std::string& unit) = 0;
    // `code` -1009 means that there was no network.
    virtual void OnLoadFailed(const std::string& unit, int code, const std::string& message) = 0;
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

  static constexpr int kNoNetwork = -1009;

  virtual ~RewardedAds() = default;

  // Both before `Initialise`. An empty id is no id.
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetPrivacy(const Privacy& privacy) = 0;

  // Events go to `listener` from now on; none goes anywhere after `Forget`. `key` is the account's
  // key with the service, and `units` one ad unit for each slot.
  virtual void Initialise(const std::string& key, const std::vector<std::string>& units,
                          Listener& listener) = 0;
  virtual void Forget(const Listener& listener) = 0;

  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Load(const std::string& unit) = 0;
  // Covers the game, which is paused under the ad and resumed when it is hidden.
  virtual void Show(const std::string& unit) = 0;
};

}  // namespace tovalin
