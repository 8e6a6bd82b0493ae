/*
 * Divides the frames counted by the real seconds passed, so 120 frames in 2 seconds show 60 even
 * when game time runs at another speed.
 */
#include "game/devtools/FPSViewer.h"

#include <cmath>

#include "base/Format.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"

namespace tovalin::CommonTools {

void FPSViewer::OnCreate() { text = object().Get<Label>(); }

Routine FPSViewer::Measure() {
  while (true) {
    const std::int64_t frames = clock().frameCount();
    const double since = clock().realTime();
    co_await GameTime(updateFrequency);
    const double seconds = clock().realTime() - since;
    // Skips a round with no label or no time passed, which would divide by zero.
    if (!text || seconds <= 0) continue;
    const double rate = static_cast<double>(clock().frameCount() - frames) / seconds;
    text->SetText(Format("{0} FPS", std::lround(rate)));
  }
}

}  // namespace tovalin::CommonTools
