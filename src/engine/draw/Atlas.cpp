/*
 * Packs bitmaps into square pages, on shelves that fill from left to right. `Add` pads a bitmap,
 * tries the pages in order and makes a new one when none has room. Nothing is removed singly:
 * `Trim` drops all pages together and raises the generation, which makes the regions handed out
 * before stale.
 */
#include "engine/draw/Atlas.h"

#include <algorithm>

namespace tovalin {
namespace {

constexpr int kWhiteSide = 4;

// Filling up again within so many frames means that the scene really needs more pages.
constexpr int kFramesBetweenTrims = 120;

// The edge pixels repeated once all round, so that sampling never reaches a neighbour.
Bitmap Padded(const Bitmap& pixels) {
  const auto [width, height] = pixels.size;
  Bitmap padded({width + 2, height + 2});
  if (pixels.pixels.empty()) return padded;
  for (int row = 0; row < height + 2; ++row) {
    // The clamp repeats the first and last rows: with a height of 3, rows 0 to 4 read source rows
    // 0, 0, 1, 2, 2.
    const Pixel* from = &pixels.pixels[std::clamp(row - 1, 0, height - 1) * width];
    padded.At(0, row) = from[0];
    std::copy_n(from, width, &padded.At(1, row));
    padded.At(width + 1, row) = from[width - 1];
  }
  return padded;
}

}  // namespace

Atlas::~Atlas() { DestroyPages(); }

Region Atlas::Add(const Bitmap& pixels) {
  const Bitmap padded = Padded(pixels);
  Page* page = nullptr;
  Shelf* shelf = nullptr;
  // The loop ends because a fresh page takes any permitted bitmap. The largest side, 2032, is
  // padded to 2034, gets a shelf of 2040 under the 4 white rows and ends at 2044 of 2048.
  for (std::size_t i = 0; !shelf; ++i) {
    page = i < pages_.size() ? &pages_[i] : &AddPage();
    shelf = FindShelf(*page, padded.size);
  }
  graphics_.UpdateTexture(page->texture, shelf->used, shelf->top, padded);

  const Vec2 corner = Size{shelf->used + 1, shelf->top + 1}.AsVec2();
  shelf->used += padded.size.width;
  return {page->texture, {corner / kPageSize, (corner + pixels.size.AsVec2()) / kPageSize}};
}

// The lowest shelf with room, or a new one when that would waste too much of its height.
Atlas::Shelf* Atlas::FindShelf(Page& page, Size size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : page.shelves) {
    const bool fits = shelf.height >= size.height && shelf.used + size.width <= kPageSize;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  // A bitmap 40 high accepts a shelf of up to 68. Past that a new shelf is opened, and the
  // wasteful one is used only if the page has no height left.
  if (best && best->height <= size.height * 3 / 2 + 8) return best;

  const int top = page.shelves.back().top + page.shelves.back().height;
  const int height = (size.height + 7) / 8 * 8;
  if (top + height > kPageSize) return best;
  return &page.shelves.emplace_back(Shelf{top, height, 0});
}

Atlas::Page& Atlas::AddPage() {
  const TextureId texture =
      graphics_.CreateTexture({kPageSize, kPageSize}, Graphics::TextureUse::Pixels);
  graphics_.UpdateTexture(texture, 0, 0, Bitmap({kWhiteSide, kWhiteSide}, Pixel::From({})));
  // The first shelf counts the white block as used, so nothing is packed over it. It also gives
  // `FindShelf` a last shelf to measure from.
  return pages_.emplace_back(Page{texture, {{0, kWhiteSide, kWhiteSide}}});
}

TextureId Atlas::PageWithWhite(TextureId preferred) {
  if (pages_.empty()) AddPage();
  const bool isPage = std::ranges::find(pages_, preferred, &Page::texture) != pages_.end();
  return isPage ? preferred : pages_.front().texture;
}

void Atlas::Trim() {
  framesSinceTrim_ = std::min(framesSinceTrim_ + 1, kFramesBetweenTrims);
  if (pages_.size() <= pageLimit_) return;
  // Too many pages so soon raise the limit instead of dropping them: five pages, 30 calls after a
  // trim, make the limit 5.
  if (framesSinceTrim_ < kFramesBetweenTrims) {
    pageLimit_ = pages_.size();
    return;
  }
  DestroyPages();
  framesSinceTrim_ = 0;
  ++generation_;
}

void Atlas::DestroyPages() {
  for (const Page& page : pages_) graphics_.DestroyTexture(page.texture);
  pages_.clear();
}

}  // namespace tovalin
