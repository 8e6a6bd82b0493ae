#pragma once

#include <array>
#include <optional>

#include "base/Event.h"
#include "engine/Component.h"

namespace tovalin {

// The gem amounts of the mailbox's two rewards, which the backend can change without a new build:
// "tutorialGems" for finishing the tutorial and "reviewGems" for a review. A fetch starts after
// each sign-in and always ends with `onGetRemoteConfigData`, whether it got the values or not;
// until one has got them, the amounts are the built-in ones, and a later failure keeps those it
// got.
class ZUVRemoteConfigManager : public Component {
 public:
  // Indexed as the mailbox's rows.
  static constexpr std::array<const char*, 2> kKeys{"tutorialGems", "reviewGems"};
  static constexpr std::array<int, 2> kBuiltInGems{500, 1000};
  // A fetch within this time of one that succeeded takes what that one got, and asks nothing.
  static constexpr double kCacheDays = 1;

  // Starts one fetch and returns at once. Each ends with the event, once.
  void Init();

  // The amount of the reward of mailbox row `id`; none for a row without one.
  std::optional<int> TryGetGemData(int id) const;

  Event<> onGetRemoteConfigData;

 private:
  Routine Fetch();

  bool isInit_ = false;  // A fetch has got the values; it stays so for the scene's life.
  std::array<int, 2> values_{};
};

}  // namespace tovalin
