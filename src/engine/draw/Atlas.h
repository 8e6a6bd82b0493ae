#pragma once

#include <optional>
#include <vector>

#include "platform/Graphics.h"

namespace tovalin {

// A rectangle of a texture; `uv.min` is its top left.
struct Region {
  TextureId texture = TextureId::None;
  Rect uv;

  explicit operator bool() const { return texture != TextureId::None; }
};

// Packs drawings and glyphs into a few large textures, so that a frame takes few draw calls.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kLargestSide = kPageSize - 16;

  // Every page is plain white here, so that solid shapes need no texture of their own.
  static constexpr Vec2 kWhite{2.0f / kPageSize, 2.0f / kPageSize};

  explicit Atlas(Graphics& graphics) : graphics_(graphics) {}
  ~Atlas();

  // Neither side may be longer than `kLargestSide`.
  Region Add(const Bitmap& pixels);

  // A region is good only while the generation is the one in which it was added.
  int generation() const { return generation_; }

  // Starts afresh when zooming and resizing have filled too many pages. Call it between frames.
  void Trim();

  // `preferred` if it is a page, else the first page.
  TextureId PageWithWhite(TextureId preferred);

 private:
  struct Shelf {
    int top;
    int height;
    int used;
  };
  struct Page {
    TextureId texture;
    std::vector<Shelf> shelves;
  };

  static Shelf* FindShelf(Page& page, Size size);
  Page& AddPage();
  void DestroyPages();

  Graphics& graphics_;
  std::vector<Page> pages_;
  int generation_ = 0;
  std::size_t pageLimit_ = 4;
  int framesSinceTrim_ = 0;
};

}  // namespace tovalin
