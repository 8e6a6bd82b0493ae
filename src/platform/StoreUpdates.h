#pragma once

#include <functional>
#include <optional>

namespace tovalin {

// What the store knows of a version of the game newer than the installed one.
struct UpdateInfo {
  bool available = false;
  int priority = 0;                  // As the publisher set it: 0 to 5, higher is more urgent.
  std::optional<int> stalenessDays;  // How long the update has been out, when the store knows.
};

// The store's information on updates of the installed game.
class StoreUpdates {
 public:
  virtual ~StoreUpdates() = default;

  // Asks the store, and answers between two frames; none when the store could not tell.
  virtual void Check(std::function<void(std::optional<UpdateInfo>)> onAnswer) = 0;
};

}  // namespace tovalin
