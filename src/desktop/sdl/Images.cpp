/*
 * Converts between SDL's surfaces and the game's RGBA bitmaps: SVG text becomes a bitmap with
 * mended edge colours, and a bitmap becomes an opaque PNG in a string. A drawing that cannot be
 * read throws, while a PNG that cannot be made gives nullopt.
 */
#include "desktop/sdl/Images.h"

#include <SDL_image.h>

#include "desktop/sdl/Sdl.h"

namespace tovalin {
namespace {

// Reports the number of items, not bytes, as SDL expects; fewer than `count` would mean a failed
// write.
std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size,
                           std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

// The colour of a nearly clear pixel is mostly rounding error, or black, and smoothing would mix it
// into the drawing's edge. Each takes the colour of its most solid neighbour instead.
void BleedColors(Bitmap& bitmap) {
  constexpr int kFaint = 24;
  const auto [width, height] = bitmap.size;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Pixel& pixel = bitmap.At(x, y);
      if (pixel.a >= kFaint) continue;
      // A pixel of alpha 10 between neighbours of 90 and 200 takes the colour of the 200 and keeps
      // its 10. Without a more solid neighbour it keeps its own colour.
      Pixel solid = pixel;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
          if (bitmap.At(column, row).a > solid.a) solid = bitmap.At(column, row);
        }
      }
      pixel = {solid.r, solid.g, solid.b, pixel.a};
    }
  }
}

}  // namespace

Bitmap BitmapOf(const SDL_Surface& surface) {
  Bitmap bitmap({surface.w, surface.h});
  // The surface's rows may be padded, hence its own pitch; the bitmap's are packed.
  SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface.w * int{sizeof(Pixel)});
  return bitmap;
}

Bitmap DecodeSvg(std::string_view svg, Size size) {
  const Owned<SDL_RWops, SDL_RWclose> stream(StreamOf(svg));
  const Surface surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.width, size.height)
                               : nullptr);
  if (!surface) ThrowSdlError("read a drawing");
  Bitmap bitmap = BitmapOf(*surface);
  BleedColors(bitmap);
  return bitmap;
}

std::optional<std::string> EncodeOpaquePng(const Bitmap& bitmap) {
  const auto [width, height] = bitmap.size;
  const Surface opaque(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24));
  const Owned<SDL_RWops, SDL_FreeRW> stream(SDL_AllocRW());
  if (!opaque || !stream || bitmap.pixels.empty()) return std::nullopt;
  // This drops the alpha without blending, so a clear pixel shows its full colour.
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                    width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGB24, opaque->pixels,
                    opaque->pitch);
  std::string png;
  stream->write = AppendToString;
  stream->hidden.unknown.data1 = &png;
  // The stream has no close callback, so it must not be closed here; its owner just frees it.
  if (IMG_SavePNG_RW(opaque.get(), stream.get(), /*freedst=*/0) != 0) return std::nullopt;
  return png;
}

}  // namespace tovalin
