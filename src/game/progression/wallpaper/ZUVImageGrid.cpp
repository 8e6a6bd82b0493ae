/*
 * Arranges the cells in `imgs`, creating none: the first alone in the centre, or as many as a
 * staggered pattern needs. A change of step runs SetGrid, which moves the cells each time but
 * switches and resizes them just when their number changes. `prev_Pattern_Img_Cnt` remembers that
 * number, and -1 there makes the next pattern refresh them all.
 */
#include "game/progression/wallpaper/ZUVImageGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Object.h"
#include "engine/ui/Image.h"

namespace tovalin {

// Before its first layout the grid is as large as it was made.
Vec2 ZUVImageGrid::Area() const {
  const Vec2 laidOut = canvasRect->size();
  if (laidOut.x > 0 && laidOut.y > 0) return laidOut;
  return {canvasRect->width.pixels, canvasRect->height.pixels};
}

float ZUVImageGrid::imageDefaultSize() const { return Area().x * 0.34f; }

// Fixes the side of the boxes from the area at this moment; later sizes are scales on top of it. A
// width of 1000 gives a side of 340, which a size of 0.5 shows as 170.
void ZUVImageGrid::Init() {
  const float side = imageDefaultSize();
  for (const StickerEditable& cell : imgs) {
    cell.stickerRect->width = side;
    cell.stickerRect->height = side;
  }
  SetSingleImg(false);
}

void ZUVImageGrid::Place(int cell, Vec2 position) {
  Box& box = *imgs[cell].stickerRect;
  box.pinned = true;
  box.anchor = kTopLeft;
  box.pivot = kCenter;
  // Measured from the top left corner to the sticker's centre. Downwards is negative, which is why
  // the callers pass negative heights.
  box.offset = position;
}

void ZUVImageGrid::SetSingleImg(bool isSingleImg) {
  _isSingleImg = isSingleImg;
  if (!isSingleImg) {
    // No real count is -1, so SetGrid cannot return early and the cells hidden by the single
    // sticker come back.
    prev_Pattern_Img_Cnt = -1;
    SetGrid();
    return;
  }
  SetImgEnabled(0, 1, true);
  SetImgEnabled(1, static_cast<int>(imgs.size()), false);
  const Vec2 area = Area();
  SetSize(0, 1, size);
  Place(0, {area.x * 0.5f, area.y * -0.5f});
  // Every pattern has its cells at the same size; the single sticker may have been resized alone.
  prev_Pattern_Img_Cnt = -1;
}

void ZUVImageGrid::CalculateGridSize(float canvasWidth, float canvasHeight, float /*aspectRatio*/,
                                     int cellCount, int& rows, int& columns) const {
  // A step of nothing fits no cell at all.
  const auto along = [cellCount](float length, float step) {
    const float stride = step * length;
    const float count = (stride + length) / stride;
    // A zero step gives infinity, and a zero length gives no number at all. Either must be caught
    // before the cast, which is undefined for them.
    if (!std::isfinite(count)) return 0;
    return std::clamp(static_cast<int>(count), 0, cellCount);
  };
  columns = along(canvasWidth, spacingX);
  rows = along(canvasHeight, spacingY);
}

void ZUVImageGrid::SetGrid() {
  const Vec2 area = Area();
  int rows = 0;
  int columns = 0;
  CalculateGridSize(area.x, area.y, area.x / area.y, maxImgCnt, rows, columns);
  const float stepX = spacingX * area.x;
  const float stepY = spacingY * area.y;
  const int cells = std::min(static_cast<int>(imgs.size()), maxImgCnt);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      const int k = i * columns + j;
      if (k >= cells) break;
      // Even rows are the shifted ones. On a width of 400 with a step of 0.5, row 0 has its
      // centres at 100, 300 and 500, and row 1 at 0, 200 and 400.
      const float shift = i % 2 == 0 ? stepX / 2 : 0;
      Place(k, {static_cast<float>(j) * stepX + shift, static_cast<float>(-i) * stepY});
    }
  }
  const int count = std::min(rows * columns, cells);
  // The same count means the same cells are showing, and their new places are already set.
  if (count == prev_Pattern_Img_Cnt) return;
  prev_Pattern_Img_Cnt = count;
  SetImgEnabled(0, count, true);
  SetImgEnabled(count, static_cast<int>(imgs.size()), false);
  // A cell that comes back, or a pattern that follows the single sticker, takes the current size.
  SetSize(0, count, size);
}

void ZUVImageGrid::SetImgEnabled(int start, int end, bool enabled) {
  const int count = static_cast<int>(imgs.size());
  // The range excludes `end`. An empty one, or one that starts past the last cell, is normal here,
  // as when the pattern uses all cells and none are left to hide.
  if (start < 0 || start >= count || start >= end) return;
  for (int k = start; k < std::min(end, count); ++k) imgs[k].stickerImg->SetActive(enabled);
}

int ZUVImageGrid::ShownCount() const {
  return static_cast<int>(std::count_if(imgs.begin(), imgs.end(), [](const StickerEditable& cell) {
    return cell.stickerImg->object().activeSelf();
  }));
}

void ZUVImageGrid::SetGridX(float value) {
  spacingX = value;
  SetGrid();
}

void ZUVImageGrid::SetGridY(float value) {
  spacingY = value;
  SetGrid();
}

void ZUVImageGrid::SetGridXY(float x, float y) {
  spacingX = x;
  spacingY = y;
  SetGrid();
}

void ZUVImageGrid::SetSize(float value) {
  size = value;
  // In single mode the hidden cells keep their old scale until SetGrid sizes them for the next
  // pattern.
  SetSize(0, _isSingleImg ? 1 : static_cast<int>(imgs.size()), value);
}

void ZUVImageGrid::SetSize(int start, int end, float value) {
  const int last = std::min(end, static_cast<int>(imgs.size()));
  for (int k = std::max(start, 0); k < last; ++k) imgs[k].stickerRect->object().SetScale(value);
}

void ZUVImageGrid::ChangeSprite(Picture sprite) {
  imgParent->SetScale(1);
  // Hidden cells get the picture too, so that they match when a denser pattern shows them.
  for (const StickerEditable& cell : imgs) cell.stickerImg->picture = sprite;
}

}  // namespace tovalin
