/*
 * Starts a fresh countdown at each enabling, then hides the object.
 */
#include "game/foundation/interface/GetHeart.h"

namespace tovalin {

Routine GetHeart::DoAfterTime(double time, std::function<void()> task) {
  co_await GameTime(time);
  task();
}

void GetHeart::OnEnable() {
  // An older countdown would hide the new showing early.
  wait_.Stop();
  wait_ = StartRoutine(DoAfterTime(kShownSeconds, [this] {
    isOn = false;
    SetActive(false);
  }));
}

}  // namespace tovalin
