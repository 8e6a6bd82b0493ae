#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Affine.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Picture.h"

namespace tovalin {

class Pictures;

// Turns what a `Drawable` wants to show into triangles. Coordinates are those of the drawable's
// object; its colour and the opacity of the objects above are applied by the painter.
class Painter {
 public:
  explicit Painter(Pictures& pictures) : pictures_(pictures) {}

  // `place` takes the picture's pixels, around its pivot, to the object's coordinates.
  void Draw(Picture picture, const Affine& place = {}, Color tint = {});

  // Fills `area`, keeping the size of the picture's border as far as there is room.
  void Stretch(Picture picture, const Rect& area, Color tint = {});

  // Shows in `area` only `share` of the picture, from (0, 0) at its bottom left to (1, 1).
  void DrawPart(Picture picture, const Rect& area, const Rect& share, Color tint = {});

  void Quad(const Region& region, const Rect& area, Color tint = {});
  void Fill(const Rect& area, Color tint = {});

  // With smooth edges. A polygon must be able to see all of its outline from its centre; a stroke
  // has round ends and should bend gently.
  void FillPolygon(std::span<const Vec2> outline, Color tint = {});
  void Stroke(std::span<const Vec2> points, float width, Color tint = {});

  // Leaves the drawable's colour out of what follows, but not its alpha.
  void DropTint() { color_ = Color{}.WithAlpha(color_.a); }

  // From the object's coordinates to pixels of the target, counted from its top left.
  const Affine& transform() const { return transform_; }
  float PixelScale() const { return transform_.LargestScale(); }

  Pictures& pictures() { return pictures_; }

 private:
  friend class Renderer;

  void Begin(Color background);
  void Aim(const Affine& transform, Color color, const std::optional<Rect>& clip);

  int Open(TextureId texture, int vertexCount);
  TextureId SolidTexture();
  void Triangle(int a, int b, int c);
  void PlacedQuad(const Region& region, const Rect& area, const Affine& toTarget, Color tint);
  int FeatheredRing(Color tint, int furtherVertices);

  Pictures& pictures_;
  DrawList list_;
  std::vector<Vec2> ring_;
  Affine transform_;
  Color color_;
  std::optional<Rect> clip_;
};

}  // namespace tovalin
