#pragma once

#include <optional>

#include "engine/Component.h"

namespace tovalin {

class StoreUpdates;
class ZUVAlertWin;

// Asks the store, before the game starts, whether a newer version must be installed first. A check
// that found nothing is not repeated within a day; one that failed is, at the next start.
class ZUVUpdateManager : public Component {
 public:
  // Begins the check; its answer comes in `isChecked`.
  void CheckUpdate();

  // Whether an update of that priority, out for so many days, stops the game until it is installed.
  static bool IsForced(int priority, std::optional<int> stalenessDays);

  static constexpr const char* kStampKey = "updateTime";

  StoreUpdates* appUpdateManager = nullptr;  // The store's, taken when the check begins.
  int isChecked = 0;  // 0 while asking, 1 when an update is forced, -1 when the game may go on.

  ZUVAlertWin* alertWin = nullptr;  // Hidden until an update is forced.

 private:
  REFERENCES(alertWin);

  Routine CheckRoutine();
  void ShowUpdateAlert();
};

}  // namespace tovalin
