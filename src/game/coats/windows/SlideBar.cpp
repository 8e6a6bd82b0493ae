/*
 * Turns a current and a maximum value into a share, then into a picture's fill or a place on a
 * track.
 */
#include "game/coats/windows/SlideBar.h"

#include "engine/ui/Image.h"

namespace tovalin {
namespace {

constexpr float kTrackLength = 2.2f;

// A maximum of 0 gives an empty bar instead of a division by zero.
float Share(float cur, float max) { return max == 0 ? 0 : cur / max; }

}  // namespace

void SlideBar::SetBarProcessing(int cur, int max) {
  percentBar->fill = Share(static_cast<float>(cur), static_cast<float>(max));
}

void SlideBar::SetSpriteBar(float cur, float max) {
  // Half gives x = (0.5 - 1) * 2.2 = -1.1, and a full share gives 0.
  pos = {(Share(cur, max) - 1) * kTrackLength, 0};
  bar->SetWorldPosition(pos);
}

}  // namespace tovalin
