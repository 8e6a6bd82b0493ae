/*
 * Moves objects in the world, turns rectangles and sprites into corner points and meshes, and
 * sizes and places interface boxes. The position setters all end in `SetPosition`, except for
 * depth, which becomes a drawing order.
 */
#include "game/foundation/base/SimpleExtended.h"

#include "engine/Object.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Label.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace tovalin {

inline namespace ZUV {
namespace SimpleExtended {

void SetX(Object& object, float x) { SetXY(object, x, object.WorldPosition().y); }

void SetY(Object& object, float y) { SetXY(object, object.WorldPosition().x, y); }

// The fraction is cut towards zero, so a depth of 2.7 gives the order -2, and depths between -1
// and 1 share the order 0.
void SetZ(Object& object, float depth) {
  auto* group = object.Get<SortingGroup>();
  (group ? *group : object.Add<SortingGroup>()).order = static_cast<int>(-depth);
}

void SetXY(Object& object, float x, float y) { SetPosition(object, {x, y}); }

void SetXY(Object& object, Vec2 pos) { SetPosition(object, pos); }

void SetPosition(Object& object, Vec2 pos) { object.SetWorldPosition(pos); }

std::array<std::array<float, 3>, 4> GetRectOutLineVector3Points(const Rect& r) {
  std::array<std::array<float, 3>, 4> points;
  std::ranges::transform(GetRectOutLinePoints(r), points.begin(), [](Vec2 point) {
    return std::array{point.x, point.y, 0.0f};
  });
  return points;
}

Mesh GetMesh(const Sprite& sprite) {
  const Rect pixels = sprite.picture.bounds();
  // From pixels to world units: 50 pixels at 100 per unit become 0.5.
  const Rect bounds{pixels.min / sprite.pixelsPerUnit, pixels.max / sprite.pixelsPerUnit};
  return {.vertices = GetRectOutLinePoints(bounds),
          .triangles = {0, 1, 2, 0, 2, 3},
          .uv = GetRectOutLinePoints({{0, 0}, {1, 1}}),
          .bounds = bounds};
}

float SetTextAndGetAutoFontSize(Label& label, std::string_view text, float preferSize,
                                float bounds) {
  label.SetText(text);
  // A preferred size of 30 with bounds of 5 lets the layout choose between 25 and 35.
  label.minFontSize = preferSize - bounds;
  label.fontSize = preferSize + bounds;
  label.LayOut();
  // With both limits equal, later layouts keep this size.
  label.fontSize = label.minFontSize = label.FittedFontSize();
  return label.fontSize;
}

void SetPositionWithPivot(Box& rect, Vec2 pivot) {
  const Object* above = rect.object().parent();
  const Box* parent = above ? above->Get<Box>() : nullptr;
  // A parent that fills its room is anchored at both ends of it, any other at one point.
  Vec2 share{Clamp01(pivot.x), Clamp01(pivot.y)};
  if (parent && parent->width.kind != kFill.kind) share.x = parent->anchor.x;
  if (parent && parent->height.kind != kFill.kind) share.y = parent->anchor.y;
  // The size read below must be that of the current content.
  rect.LayOut();
  const Vec2 screen = Component::platform().graphics.ScreenSize().AsVec2();
  // On a screen 1000 wide, a share and pivot of 0.5 put a box 200 wide at 500 - 100 = 400.
  rect.offset = share * screen - (Vec2{1, 1} - pivot) * rect.size();
}

}  // namespace SimpleExtended
}  // namespace ZUV

}  // namespace tovalin
