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

}  // namespace

void AdCard::Initialise(const std::string& key, const std::vector<std::string>& units,
                        Listener& listener) {
  listener_ = &listener;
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
  if (listener_ == &listener) listener_ = nullptr;
}

void AdCard::Load(const std::string& unit) {
  replies_.After(settings_.Number("standIns.ads.loadSeconds"), [this, unit] {
    if (!listener_) return;
    if (settings_.Flag("standIns.ads.offline")) {
      listener_->OnLoadFailed(unit, kNoNetwork, "The network cannot be reached.");
    } else if (settings_.Flag("standIns.ads.fails")) {
      listener_->OnLoadFailed(unit, kNoFill, "No ad is to be had.");
    } else {
      ready_.insert(unit);
      listener_->OnLoaded(unit);
    }
  });
}

void AdCard::Show(const std::string& unit) {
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
  return std::max(0, static_cast<int>(std::ceil(left - 1e-9)));
}

void AdCard::Update() {
  if (showing_ && clock_.RealSeconds() - shownAt_ >= kSeconds) Finish(/*rewarded=*/true);
}

void AdCard::CloseEarly() {
  if (showing_) Finish(/*rewarded=*/false);
}

void AdCard::Finish(bool rewarded) {
  const std::string unit = *std::exchange(showing_, std::nullopt);
  if (!listener_) return;
  if (rewarded) {
    listener_->OnRewarded(unit);
    listener_->OnRevenuePaid(unit, {.network = "stand-in", .amount = 0, .precision = "exact"});
  }
  listener_->OnHidden(unit);
}

}  // namespace tovalin
