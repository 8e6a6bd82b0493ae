#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bitmap.h"

struct SDL_Surface;

namespace tovalin {

Bitmap BitmapOf(const SDL_Surface& surface);

// Throws when the drawing cannot be parsed.
Bitmap DecodeSvg(std::string_view svg, Size size);

std::optional<std::string> EncodeOpaquePng(const Bitmap& bitmap);

}  // namespace tovalin
