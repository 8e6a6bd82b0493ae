/*
 * Draws lists of triangles with an SDL renderer, in a window or offscreen. The window and renderer
 * are made on first need, and texture updates wait in memory until a draw uses the texture. Resize
 * divides the window into a screen of a phone's shape and the margins beside it; drawing, reading
 * the screen and converting points all go by that division, so a change of window size has to pass
 * through it.
 */
#include "desktop/sdl/SdlGraphics.h"

#include "base/Log.h"
#include "desktop/sdl/Images.h"
#include "desktop/sdl/Sdl.h"

namespace tovalin {
namespace {

// The shapes of phone that the game is laid out for, as width over height.
constexpr float kWidestScreen = 9.0f / 16;
constexpr float kNarrowestScreen = 9.0f / 21;
constexpr Size kSmallestWindow{216, 384};
constexpr float kDotsPerInch = 160;
constexpr Color kMarginColor = Color::Hex(0x5b4036);
constexpr int kPixelBytes = sizeof(Pixel);

// DrawBatch hands the vertices' colours to SDL as SDL_Color without converting them.
static_assert(sizeof(Pixel) == sizeof(SDL_Color));

class VideoSystem {
 public:
  explicit VideoSystem(SdlGraphics::Display display) {
    const bool offscreen = display == SdlGraphics::Display::Offscreen;
    if (offscreen) {
      // The hints come before SDL_InitSubSystem, which picks the driver. The override beats a
      // driver named in the environment, whereas the plain hint for a window lets the environment
      // win.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // SDL would otherwise turn an interrupt such as Ctrl+C into a quit event instead of letting
      // it end the process.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
      SDL_setenv("MESA_SHADER_CACHE_DISABLE", "true",
                 /*overwrite=*/0);  // It lies in the home folder.
    } else {
      // Left to itself, SDL would fall back on a window that nobody can see.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // By default SDL asks the window manager to switch off compositing for its windows.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("open a display");
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  const Pixel pixel = Pixel::From(color);
  SDL_SetRenderDrawColor(renderer, pixel.r, pixel.g, pixel.b, pixel.a);
}

int Round(float value) { return static_cast<int>(std::lround(value)); }

SDL_Rect WholePixels(const Rect& rect) {
  // Rounds the edges, not the size, so that touching rectangles still touch: 0 to 10.4 and 10.4 to
  // 20.8 become 0 to 10 and 10 to 21.
  const int left = Round(rect.min.x);
  const int top = Round(rect.min.y);
  return {left, top, Round(rect.max.x) - left, Round(rect.max.y) - top};
}

}  // namespace

struct SdlGraphics::Output {
  Output(Display display, Size size) : video(display) {
    window.reset(SDL_CreateWindow("Tovalin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.width, size.height,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
    if (!window) ThrowSdlError("open a window");
    const Uint32 pacing = display == Display::Window ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE | pacing));
    if (!renderer) ThrowSdlError("draw in the window");
  }

  // The order matters: the renderer is destroyed first, then the window, and the video system
  // last.
  VideoSystem video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

struct SdlGraphics::Texture {
  struct Patch {
    SDL_Rect area;
    std::vector<Pixel> pixels;
  };

  Size size;
  TextureUse use;
  std::vector<Patch> waiting;
  Owned<SDL_Texture, SDL_DestroyTexture> uploaded;
};

SdlGraphics::SdlGraphics(Display display, Size windowSize) : display_(display) {
  Resize(windowSize);
}

SdlGraphics::~SdlGraphics() = default;

float SdlGraphics::DotsPerInch() const { return kDotsPerInch; }

TextureId SdlGraphics::CreateTexture(Size size, TextureUse use) {
  // Ids only count up, so a destroyed texture's id is not given out again.
  const auto id = static_cast<TextureId>(++texturesMade_);
  textures_[id] = std::make_unique<Texture>(Texture{size, use});
  return id;
}

void SdlGraphics::UpdateTexture(TextureId texture, int left, int top, const Bitmap& pixels) {
  if (pixels.pixels.empty()) return;
  Texture& target = *textures_.at(texture);
  // An update as large as the texture replaces whatever was still waiting.
  if (pixels.size == target.size) target.waiting.clear();
  target.waiting.push_back({{left, top, pixels.size.width, pixels.size.height}, pixels.pixels});
}

void SdlGraphics::DestroyTexture(TextureId texture) { textures_.erase(texture); }

void SdlGraphics::Draw(const DrawList& list, TextureId target) {
  SDL_Renderer* renderer = Open().renderer.get();
  SDL_SetRenderTarget(renderer, Upload(target));
  // Lifts the clip that the last batch of an earlier draw may have left.
  SDL_RenderSetClipRect(renderer, nullptr);
  const bool onScreen = target == TextureId::None;
  const bool hasMargins = onScreen && screenSize_ != windowSize_;
  SetDrawColor(renderer, hasMargins ? kMarginColor : list.background);
  // SDL clears the whole target whatever the viewport. With margins this paints them, and the
  // background is then filled in within the viewport below.
  SDL_RenderClear(renderer);
  if (onScreen) {
    const SDL_Rect screen{margin_.width, margin_.height, screenSize_.width, screenSize_.height};
    SDL_RenderSetViewport(renderer, &screen);
    drawCalls_ = static_cast<int>(list.batches.size());
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  if (hasMargins) {
    SetDrawColor(renderer, list.background);
    SDL_RenderFillRect(renderer, nullptr);
  }
  for (const DrawList::Batch& batch : list.batches) DrawBatch(list, batch);
  // Present and Read work on the window, so no texture may stay the target.
  SDL_SetRenderTarget(renderer, nullptr);
}

// To be called after Draw and before Present, which leaves the contents of the back buffer
// undefined.
Bitmap SdlGraphics::ReadScreen() { return Read(margin_, screenSize_); }

Bitmap SdlGraphics::RasteriseSvg(std::string_view svg, Size size) { return DecodeSvg(svg, size); }

std::optional<std::string> SdlGraphics::EncodePng(const Bitmap& pixels) {
  return EncodeOpaquePng(pixels);
}

void SdlGraphics::Show(const Bitmap& icon) {
  SDL_Window* window = Open().window.get();
  // The surface borrows these pixels and SDL wants them writable, so the copy must outlive it.
  std::vector<Pixel> pixels = icon.pixels;
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.size.width, icon.size.height, 0,
                                         icon.size.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window, surface.get());
  SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);

  constexpr float kShareOfDesktop = 0.9f;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    const float height = static_cast<float>(desktop.h) * kShareOfDesktop;
    // A usable height of 1000 gives a window of 506 by 900. If the desktop's bounds are unknown,
    // the window keeps the size it was made with.
    SDL_SetWindowSize(window, Round(std::floor(height) * kWidestScreen), static_cast<int>(height));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_ShowWindow(window);
  // The window may not have been given the size asked for, so the real one is read back.
  FollowWindowSize();
}

void SdlGraphics::FollowWindowSize() {
  Size size;
  SDL_GetWindowSize(Open().window.get(), &size.width, &size.height);
  Resize(size);
}

void SdlGraphics::Present() { SDL_RenderPresent(Open().renderer.get()); }

Bitmap SdlGraphics::ReadWindow() { return Read({}, windowSize_); }

// Reading back even one pixel makes the renderer carry out everything queued before it.
void SdlGraphics::Finish() { Read({}, {1, 1}); }

// Window points count down from the top left, screen points up from the bottom left. In a window
// of 600 by 800, with margins of 75 at the sides, (100, 50) becomes (25, 750).
Vec2 SdlGraphics::ToScreen(Vec2 windowPoint) const {
  const Vec2 point = windowPoint - margin_.AsVec2();
  return {point.x, screenSize_.AsVec2().y - point.y};
}

Vec2 SdlGraphics::ToWindow(Vec2 screenPoint) const {
  return Vec2{screenPoint.x, screenSize_.AsVec2().y - screenPoint.y} + margin_.AsVec2();
}

SdlGraphics::Output& SdlGraphics::Open() {
  if (!output_) output_ = std::make_unique<Output>(display_, windowSize_);
  return *output_;
}

void SdlGraphics::Resize(Size windowSize) {
  const Vec2 room = windowSize.AsVec2();
  windowSize_ = windowSize;
  // A window of 600 by 800 is too wide: the screen is 450 by 800, with 75 left on each side. One
  // of 400 by 1000 is too narrow: the screen is 400 by 933, with 33 above it and the odd pixel
  // below.
  screenSize_ = {std::min(windowSize.width, Round(room.y * kWidestScreen)),
                 std::min(windowSize.height, Round(room.x / kNarrowestScreen))};
  margin_ = {(windowSize.width - screenSize_.width) / 2,
             (windowSize.height - screenSize_.height) / 2};
}

SDL_Texture* SdlGraphics::Upload(TextureId id) {
  if (id == TextureId::None) return nullptr;
  Texture& texture = *textures_.at(id);
  if (!texture.uploaded) {
    const auto [width, height] = texture.size;
    const int access =
        texture.use == TextureUse::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    texture.uploaded.reset(
        SDL_CreateTexture(Open().renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture.uploaded) ThrowSdlError("make a texture");
    SDL_SetTextureBlendMode(texture.uploaded.get(), SDL_BLENDMODE_BLEND);
    // SDL leaves a new texture's contents undefined, and the patches need not cover all of it.
    SDL_UpdateTexture(texture.uploaded.get(), nullptr, Bitmap(texture.size).pixels.data(),
                      width * kPixelBytes);
  }
  // Sent in the order they came, so that where patches overlap the latest wins.
  for (const Texture::Patch& patch : texture.waiting) {
    SDL_UpdateTexture(texture.uploaded.get(), &patch.area, patch.pixels.data(),
                      patch.area.w * kPixelBytes);
  }
  texture.waiting.clear();
  return texture.uploaded.get();
}

void SdlGraphics::DrawBatch(const DrawList& list, const DrawList::Batch& batch) {
  const SDL_Rect clip = WholePixels(batch.clip.value_or(Rect{}));
  // No clip means drawing unclipped, but a clip that rounds to nothing, such as 10.1 to 10.4,
  // skips the batch.
  if (batch.indexCount == 0 || (batch.clip && SDL_RectEmpty(&clip))) return;
  SDL_Renderer* renderer = output_->renderer.get();
  SDL_RenderSetClipRect(renderer, batch.clip ? &clip : nullptr);
  // The pointers start at the batch's first vertex, so its indices count from there and not from
  // the start of the list.
  const Vertex& first = list.vertices[batch.firstVertex];
  constexpr int kStride = sizeof(Vertex);
  if (SDL_RenderGeometryRaw(renderer, Upload(batch.texture), &first.position.x, kStride,
                            reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                            kStride, batch.vertexCount, &list.indices[batch.firstIndex],
                            batch.indexCount, sizeof(int)) != 0) {
    // A batch that fails is logged, and the rest of the list is still drawn.
    WriteLog(LogLevel::Error, std::string("cannot draw: ") + SDL_GetError());
  }
}

Bitmap SdlGraphics::Read(Size corner, Size size) {
  SDL_Renderer* renderer = Open().renderer.get();
  Bitmap bitmap(size);
  const SDL_Rect area{corner.width, corner.height, size.width, size.height};
  // Draw leaves the viewport on the screen, and SDL reads nothing outside it, so the margins would
  // be missed.
  SDL_RenderSetViewport(renderer, nullptr);
  if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           size.width * kPixelBytes) != 0) {
    ThrowSdlError("read the screen");
  }
  // The alpha left in the window's buffer has no meaning for a picture of it, so each pixel is
  // made solid.
  for (Pixel& pixel : bitmap.pixels) pixel.a = UINT8_MAX;
  return bitmap;
}

}  // namespace tovalin
