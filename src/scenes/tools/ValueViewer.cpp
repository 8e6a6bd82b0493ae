/*
 * Builds the value popup and hands its parts, with the caller's opening button, to the scene's
 * ValueCheck, so a second call would point that manager at a new window.
 */
#include "scenes/tools/ValueViewer.h"

#include "engine/Scene.h"
#include "game/devtools/ValueCheck.h"
#include "scenes/kit/Kit.h"

namespace tovalin {

void BuildValueViewer(Scene& scene, Button& open) {
  const Window frame = Kit(scene).Popup("value-check");
  frame.title.Shows("Values");
  auto& view = scene.Manager<ValueCheck>();
  view.open = &open;
  view.x = frame.close;
  view.bg = frame.backdrop;
  view.win = frame.win;
  const auto list = frame.body.List();
  view.text = list.Paragraph(Text::Small).Left().Named("report");
}

}  // namespace tovalin
