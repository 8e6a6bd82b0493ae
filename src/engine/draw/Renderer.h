#pragma once

#include <optional>
#include <vector>

#include "engine/draw/Painter.h"

namespace tovalin {

class Camera;
class Drawable;
class Object;
class Scene;

// Draws a scene: finds what is in sight, sorts it and hands the triangles to the platform.
class Renderer {
 public:
  Renderer(Graphics& graphics, Pictures& pictures) : graphics_(graphics), painter_(pictures) {}

  void Draw(Scene& scene);

  // Of the last picture of the screen.
  int drawCalls() const { return static_cast<int>(painter_.list_.batches.size()); }
  const DrawList& drawList() const { return painter_.list_; }

 private:
  // What an object inherits from those above it.
  struct Context {
    Affine transform;
    float opacity = 1;
    std::optional<Rect> clip;
  };
  struct Item {
    Drawable* drawable;
    Context context;
    int order;
    int sequence;
  };

  void PaintWorld(Scene& scene, const Camera& camera);
  void GatherFrom(const Object& root, const Affine& view, Size target);
  void Gather(const Object& object, Context context);
  bool IsInSight(const Drawable& drawable, const Context& context) const;
  void SortFrom(std::size_t first);
  void PaintItems();

  Graphics& graphics_;
  Painter painter_;
  std::vector<Item> items_;
  Rect target_;
};

}  // namespace tovalin
