/*
 * Turns shares of the canvas and centimetres on the glass into the offsets and pixels that the
 * interface works in.
 */
#include "game/foundation/base/InterfaceTools.h"

#include "engine/Scene.h"
#include "engine/ui/Box.h"
#include "engine/ui/EventSystem.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace tovalin {

void ZUVRectHelper::MoveToPivot(Box& rect, Vec2 pivot) const {
  rect.offset = Scene::CanvasSize() * (pivot - rect.pivot.value_or(rect.anchor));
}

void DragThresholdCtrl::SetDragThreshold() {
  if (!eventSystem) return;
  // The result is cut to whole pixels: 0.5 cm at 160 dots per inch gives 31.
  eventSystem->dragThreshold = PixelsIn(dragThresholdCM, platform().graphics.DotsPerInch());
}

}  // namespace tovalin
