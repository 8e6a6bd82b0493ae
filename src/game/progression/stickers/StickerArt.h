#pragma once

#include <string>

#include "engine/draw/Picture.h"

namespace tovalin {

// The stickers of each pack: drawings of the village with a white edge around them, as if cut out.
// A sticker is the picture "stickers/<pack>-<index>"; it is made when first asked for.
inline constexpr int kStickerPackCount = 21;

int StickerCount(int pack);
// An empty picture for a pack or an index out of range.
Picture StickerPicture(int pack, int index);
// What a pack shows on its row: its first sticker.
Picture StickerPackPicture(int pack);

// A drawing given a white edge of `edge` pixels; the drawing grows by that much on each side.
// Faint shadows beneath the drawing are left out.
std::string StickerSvg(std::string_view svg, float edge);

}  // namespace tovalin
