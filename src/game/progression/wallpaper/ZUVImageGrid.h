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

  // How many columns or rows of `step` (a share of `length`) fill it, at most `maxImgCnt`.
  static int CellsAlong(float length, float step, int maxImgCnt);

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
  void Place(int cell, Vec2 position);

  int prev_Pattern_Img_Cnt = -1;
  bool _isSingleImg = false;
};

}  // namespace tovalin
