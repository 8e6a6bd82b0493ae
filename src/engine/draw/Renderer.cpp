/*
 * Flattens the object tree into a list of items, then paints them into the one draw list that
 * `painter_` holds. The world is sorted by order, while the canvas keeps the order of its tree.
 * The passes share `items_` and `target_`, so each must paint its items before the next one
 * gathers.
 */
#include "engine/draw/Renderer.h"

#include <algorithm>
#include <span>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Pictures.h"

namespace tovalin {

void Renderer::Draw(Scene& scene) {
  // Targets come first, so that the screen can show what was just drawn into them.
  for (const Camera* camera : scene.cameras_) {
    if (!camera->target) continue;
    PaintWorld(scene, *camera);
    graphics_.Draw(painter_.list_, painter_.pictures().RegionOf(camera->target, 1).texture);
  }

  PaintWorld(scene, scene.camera());
  // There is no `Begin` here: the canvas goes on top of the world, in the same list.
  GatherFrom(scene.canvas(), Affine::Scaling(Scene::PixelsPerCanvasUnit()), graphics_.ScreenSize());
  PaintItems();
  graphics_.Draw(painter_.list_, TextureId::None);
}

void Renderer::PaintWorld(Scene& scene, const Camera& camera) {
  painter_.Begin(camera.background);
  GatherFrom(scene.world(), camera.View(), camera.PixelSize());
  SortFrom(0);
  PaintItems();
}

void Renderer::GatherFrom(const Object& root, const Affine& view, Size target) {
  target_ = {{}, target.AsVec2()};
  items_.clear();
  // Pixels count downwards: at a height of 600, y 0 lands on 600 and y 600 on 0.
  const Affine upsideDown{{1, 0}, {0, -1}, {0, target_.max.y}};
  Gather(root, {upsideDown * view});
}

void Renderer::Gather(const Object& object, Context context) {
  if (!object.activeSelf() || object.opacity <= 0) return;
  context.transform = context.transform * object.LocalTransform();
  context.opacity *= object.opacity;
  if (context.transform.IsFlat()) return;

  const std::size_t first = items_.size();
  for (Drawable* drawable : object.drawables_) {
    if (!drawable->IsRunning() || !IsInSight(*drawable, context)) continue;
    items_.push_back({drawable, context, drawable->order, static_cast<int>(items_.size())});
  }

  // Comes after the object's own drawables, so the clip holds only for what is below it.
  if (object.clipper_ && object.clipper_->enabled()) {
    const Rect area = context.transform.Bounds(object.clipper_->ClipArea());
    context.clip = area.Intersection(context.clip.value_or(target_));
  }
  if (!context.clip || !context.clip->IsEmpty()) {
    for (const auto& child : object.children()) Gather(*child, context);
  }

  // Sorts the group within itself, then gives its items one order and fresh sequences, so that an
  // outer sort can't split them. Orders 5 and -1 in a group of order 2 become -1, 5, both counted
  // as 2.
  if (object.sortingGroup_ && object.space() == Space::World) {
    SortFrom(first);
    for (std::size_t i = first; i < items_.size(); ++i) {
      items_[i].order = object.sortingGroup_->order;
      items_[i].sequence = static_cast<int>(i);
    }
  }
}

bool Renderer::IsInSight(const Drawable& drawable, const Context& context) const {
  if (drawable.color.a <= 0) return false;
  const std::optional<Rect> area = drawable.DrawnArea();
  return !area || context.transform.Bounds(*area).Overlaps(context.clip.value_or(target_));
}

void Renderer::SortFrom(std::size_t first) {
  // The sort isn't stable, so `sequence` settles equal orders.
  std::ranges::sort(std::span(items_).subspan(first), {},
                    [](const Item& item) { return std::pair(item.order, item.sequence); });
}

void Renderer::PaintItems() {
  for (const auto& [drawable, context, order, sequence] : items_) {
    const Color color = drawable->color;
    painter_.Aim(context.transform, color.WithAlpha(color.a * context.opacity), context.clip);
    drawable->Draw(painter_);
  }
}

}  // namespace tovalin
