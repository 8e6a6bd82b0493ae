/*
 * Plays an ad's life from load to close. A load that succeeds marks its unit ready, showing uses
 * that mark up, and Update or CloseEarly ends the card. Load results and refusals to show go
 * through the reply queue, while display, reward and hiding are told at once from inside the call.
 */
#include "desktop/standins/AdCard.h"

#include <algorithm>
#include <cmath>

#include "desktop/standins/Replies.h"
#include "platform/Settings.h"
#include "platform/SystemClock.h"

namespace tovalin {
namespace {

constexpr double kInitialiseSeconds = 0.5;
constexpr int kNoFill = 204;
constexpr const char* kNetwork = "stand-in";

RewardedAds::Waterfall OneStep(const std::string& unit, double seconds, bool loaded) {
  const double milliseconds = seconds * 1000;
  return {.latencyMilliseconds = milliseconds,
          .responses = {{.network = kNetwork,
                         .loadState = loaded ? "AdLoaded" : "FailedToLoad",
                         .latencyMilliseconds = milliseconds,
                         .credentials = "placement=" + unit}}};
}

}  // namespace

void AdCard::Initialise(const std::string& key, const std::vector<std::string>& units) {
  const bool configured =
      !key.empty() && !units.empty() &&
      std::ranges::none_of(units, [](const auto& unit) { return unit.empty(); });
  replies_.After(kInitialiseSeconds, [this, configured] {
    if (listener_) {
      listener_->OnInitialised(configured ? Initialisation::Succeeded
                                          : Initialisation::NoConfiguration);
    }
  });
}

void AdCard::Forget(const Listener& listener) {
  // A listener that has already been replaced can still call this without cutting off its
  // successor.
  if (listener_ == &listener) listener_ = nullptr;
}

void AdCard::Load(const std::string& unit) {
  const double seconds = settings_.Number("standIns.ads.loadSeconds");
  // The delay is fixed when the load is asked for, but whether it fails is read when the reply is
  // due. With no listener by then, the unit is not marked ready either.
  replies_.After(seconds, [this, unit, seconds] {
    if (!listener_) return;
    if (settings_.Flag("standIns.ads.offline")) {
      listener_->OnLoadFailed(unit, {.code = kNoNetwork,
                                     .message = "The network cannot be reached.",
                                     .mediatedNetworkCode = kNoNetwork,
                                     .waterfall = OneStep(unit, seconds, false)});
    } else if (settings_.Flag("standIns.ads.fails")) {
      listener_->OnLoadFailed(unit, {.code = kNoFill,
                                     .message = "No ad is to be had.",
                                     .mediatedNetworkCode = kNoFill,
                                     .waterfall = OneStep(unit, seconds, false)});
    } else {
      ready_.insert(unit);
      listener_->OnLoaded(unit, {.network = kNetwork,
                                 .placement = unit,
                                 .revenue = 0,
                                 .precision = "exact",
                                 .waterfall = OneStep(unit, seconds, true)});
    }
  });
}

void AdCard::Show(const std::string& unit) {
  // The order matters: while another card is up the unit keeps its ready mark, but a display
  // failure made by the settings uses it up, so the unit must be loaded again.
  if (showing_ || !ready_.erase(unit) || settings_.Flag("standIns.ads.displayFails")) {
    replies_.After(0, [this, unit] {
      if (listener_) listener_->OnDisplayFailed(unit);
    });
    return;
  }
  showing_ = unit;
  shownAt_ = clock_.RealSeconds();
  if (listener_) listener_->OnDisplayed(unit);
}

int AdCard::SecondsLeft() const {
  const double left = kSeconds - (clock_.RealSeconds() - shownAt_);
  // After 1.2 seconds 3.8 are left, shown as 4. The tiny subtraction keeps a rounding error such
  // as 3.0000000001 from showing as 4.
  return std::max(0, static_cast<int>(std::ceil(left - 1e-9)));
}

void AdCard::Update() {
  if (showing_ && clock_.RealSeconds() - shownAt_ >= kSeconds) Finish(/*rewarded=*/true);
}

void AdCard::CloseEarly() {
  if (showing_) Finish(/*rewarded=*/false);
}

void AdCard::Finish(bool rewarded) {
  // Needs a card that is up, which both callers check. It is cleared before the listener is told,
  // so IsShowing is already false in the callbacks.
  const std::string unit = *std::exchange(showing_, std::nullopt);
  if (!listener_) return;
  if (rewarded) {
    listener_->OnRewarded(unit);
    listener_->OnRevenuePaid(unit, {.network = kNetwork, .amount = 0, .precision = "exact"});
  }
  // Comes last, after any reward; for a card closed early it is the only call.
  listener_->OnHidden(unit);
}

}  // namespace tovalin
