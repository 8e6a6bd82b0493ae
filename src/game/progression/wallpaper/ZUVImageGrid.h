#pragma once

#include <vector>

#include "base/Vec2.h"
#include "engine/Component.h"
#include "engine/draw/Picture.h"

namespace tovalin {

class Box;
class Image;

// One sticker of a wallpaper. Its box is pinned to the top left corner of the grid.
struct StickerEditable {
  Image* stickerImg = nullptr;
  Box* stickerRect = nullptr;
};

// Lays out the stickers of a wallpaper: one in the centre, or rows of them with every other row
// moved on by half a step.
class ZUVImageGrid : public Component {
 public:
  float imageDefaultSize() const;

  void Init();
  void SetSingleImg(bool isSingleImg);
  void ChangeSprite(Picture sprite);
  void SetSize(float size);
  void SetGridX(float spacingX);
  void SetGridY(float spacingY);
  void SetGridXY(float spacingX, float spacingY);

  // How many rows and columns of the current steps fill a canvas, each at most `cellCount`: as
  // many steps as the length holds, and one more. The aspect ratio plays no part.
  void CalculateGridSize(float canvasWidth, float canvasHeight, float aspectRatio, int cellCount,
                         int& rows, int& columns) const;

  bool isSingleImg() const { return _isSingleImg; }
  // The cells that show now.
  int ShownCount() const;

  Object* imgParent = nullptr;
  int maxImgCnt = 50;
  std::vector<StickerEditable> imgs;
  Box* canvasRect = nullptr;

  float spacingX = 1;
  float spacingY = 1;
  float size = 1;

 private:
  REFERENCES(imgParent, canvasRect);

  Vec2 Area() const;
  void SetGrid();
  void SetImgEnabled(int start, int end, bool enabled);
  void SetSize(int start, int end, float size);
  void Place(int cell, Vec2 position);

  int prev_Pattern_Img_Cnt = -1;
  bool _isSingleImg = false;
};

}  // namespace tovalin
