/*
 * Waits for the end of the frame before capturing, so that the picture is complete, and sets the
 * time scale to 1 first, even if the game was paused.
 */
#include "game/devtools/CaptureShareTest.h"

#include "engine/Clock.h"
#include "engine/Object.h"
#include "game/foundation/interface/ZUVToastManager.h"
#include "game/progression/capture/Screenshot.h"

namespace tovalin {

Routine CaptureShareTest::Share() {
  clock().timeScale = 1;
  co_await EndOfFrame();
  ShareScreen();
}

Routine CaptureShareTest::SaveScreen() {
  clock().timeScale = 1;
  co_await EndOfFrame();
  // The qualified name is needed: without it the member routine of the same name would be found.
  const std::optional<std::string> path = tovalin::SaveScreen();
  if (path) {
    ZUVToastManager::Toast("Saved: " + *path, object(), ZUVToastManager::kDone);
  } else {
    ZUVToastManager::Toast("Not saved", object());
  }
}

}  // namespace tovalin
