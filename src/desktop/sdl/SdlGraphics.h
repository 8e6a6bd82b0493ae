#pragma once

#include <memory>
#include <unordered_map>

#include "platform/Graphics.h"

struct SDL_Texture;

namespace tovalin {

// Draws into a window, on the largest portrait area that fits it. The window and its renderer are
// made when something is first drawn, so a run that draws nothing never pays for them.
class SdlGraphics : public Graphics {
 public:
  enum class Display { Window, Offscreen };

  SdlGraphics(Display display, Size windowSize);
  ~SdlGraphics() override;

  Size ScreenSize() const override { return screenSize_; }
  float DotsPerInch() const override;
  TextureId CreateTexture(Size size, TextureUse use) override;
  void UpdateTexture(TextureId texture, int left, int top, const Bitmap& pixels) override;
  void DestroyTexture(TextureId texture) override;
  void Draw(const DrawList& list, TextureId target) override;
  Bitmap ReadScreen() override;
  Bitmap RasteriseSvg(std::string_view svg, Size size) override;
  std::optional<std::string> EncodePng(const Bitmap& pixels) override;

  // Opens the window now, under the game's name and this icon. Throws when there is no display.
  void Show(const Bitmap& icon);
  void FollowWindowSize();
  void Present();

  // The screen with its margins.
  Bitmap ReadWindow();

  // Waits until everything asked for has really been drawn.
  void Finish();

  // How many the last picture of the screen took.
  int drawCalls() const { return drawCalls_; }

  // Between the window's pixels, from its top left, and the screen's, from its bottom left.
  Size windowSize() const { return windowSize_; }
  Vec2 ToScreen(Vec2 windowPoint) const;
  Vec2 ToWindow(Vec2 screenPoint) const;

 private:
  struct Output;
  struct Texture;

  Output& Open();
  void Resize(Size windowSize);
  SDL_Texture* Upload(TextureId id);
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch);
  Bitmap Read(Size corner, Size size);

  Display display_;
  Size windowSize_;
  Size screenSize_;
  Size margin_;
  std::unique_ptr<Output> output_;
  std::unordered_map<TextureId, std::unique_ptr<Texture>> textures_;
  int texturesMade_ = 0;
  int drawCalls_ = 0;
};

}  // namespace tovalin
