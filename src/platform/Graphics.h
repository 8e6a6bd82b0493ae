#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bitmap.h"
#include "base/Rect.h"

namespace tovalin {

enum class TextureId { None = 0 };

// Here alone y grows downwards: positions are pixels, and `uv` shares, from the top left.
struct Vertex {
  Vec2 position;
  Pixel color;
  Vec2 uv;
};

// One picture's worth of triangles, back to front, alpha-blended and sampled linearly.
struct DrawList {
  // A run of triangles that takes one draw call. Its indices count from its own first vertex.
  struct Batch {
    TextureId texture = TextureId::None;
    std::optional<Rect> clip;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
  };

  Color background;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

// The screen and its textures. "The screen" is the game's portrait area, without any margins.
class Graphics {
 public:
  enum class TextureUse { Pixels, Target };

  virtual ~Graphics() = default;

  virtual Size ScreenSize() const = 0;
  virtual float DotsPerInch() const = 0;

  virtual TextureId CreateTexture(Size size, TextureUse use) = 0;
  virtual void UpdateTexture(TextureId texture, int left, int top, const Bitmap& pixels) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  // Clears the target, or the screen for none, and draws the list. The host presents the screen.
  virtual void Draw(const DrawList& list, TextureId target) = 0;

  // What was drawn on the screen in this frame.
  virtual Bitmap ReadScreen() = 0;

  // The drawing, scaled evenly to about `size`. Throws when it cannot be parsed.
  virtual Bitmap RasteriseSvg(std::string_view svg, Size size) = 0;

  // A 24-bit PNG file's bytes, without alpha; none when encoding fails.
  virtual std::optional<std::string> EncodePng(const Bitmap& pixels) = 0;
};

}  // namespace tovalin
