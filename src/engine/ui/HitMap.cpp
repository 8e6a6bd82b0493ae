/*
 * Lists the boxes on the screen by walking the world and then the canvas, parents before children.
 * A search from the back of the list thus meets the topmost box first, and the canvas before the
 * world.
 */
#include "engine/ui/HitMap.h"

#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Box.h"
#include "engine/ui/Control.h"

namespace tovalin {

bool HitMap::Spot::Contains(Vec2 pixel) const {
  // The rectangle is upright and may be larger than a turned box, so the pixel is also tested in
  // the box's own space.
  return rect.Contains(pixel) && box->Area().Contains(toScreen.Inverse() * pixel);
}

HitMap::HitMap() {
  // Posing comes first, as it lays out the boxes whose areas are read below.
  Runtime::Current().Pose();
  Scene& scene = Component::scene();
  Gather(scene.world(), scene.camera().View(), Screen());
  Gather(scene.canvas(), Affine::Scaling(Scene::PixelsPerCanvasUnit()), Screen());
}

Rect HitMap::Screen() { return {{}, Component::scene().camera().PixelSize().AsVec2()}; }

void HitMap::Gather(const Object& object, const Affine& parentToScreen, Rect clip) {
  if (!object.activeSelf() || object.opacity <= 0) return;
  const Affine toScreen = parentToScreen * object.LocalTransform();
  // A flat transform has no inverse, which the test of a pixel needs.
  if (toScreen.IsFlat()) return;

  if (Box* box = object.Get<Box>()) {
    const Rect rect = toScreen.Bounds(box->Area()).Intersection(clip);
    const Control* control = object.Get<Control>();
    if (box->IsRunning() && !rect.IsEmpty()) {
      spots_.push_back(
          {box, toScreen, rect, box->blocksPointer || (control && control->IsRunning())});
    }
    if (const Clipper* clipper = object.Get<Clipper>(); clipper && clipper->enabled()) {
      // The clip narrows after the box's own spot is stored, so it applies to the children.
      clip = clip.Intersection(toScreen.Bounds(clipper->ClipArea()));
    }
  }
  for (const auto& child : object.children()) Gather(*child, toScreen, clip);
}

Object* HitMap::At(Vec2 pixel) const {
  for (auto spot = spots_.rbegin(); spot != spots_.rend(); ++spot) {
    if (spot->takesPointer && spot->Contains(pixel)) return &spot->box->object();
  }
  return nullptr;
}

}  // namespace tovalin
