#include "desktop/WindowedGame.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

#include "desktop/DesktopClock.h"
#include "desktop/Launch.h"
#include "desktop/Services.h"
#include "desktop/sdl/SdlAudio.h"
#include "desktop/sdl/SdlGraphics.h"
#include "desktop/sdl/SdlInput.h"
#include "desktop/sdl/SdlLinks.h"
#include "engine/Runtime.h"

namespace tovalin {
namespace {

constexpr Size kWindowSize{540, 960};
constexpr Size kIconSize{128, 128};
constexpr std::string_view kIcon = "art/boot/icon.svg";

class WindowedGame {
 public:
  explicit WindowedGame(const LaunchOptions& options) : services_(options, clock_) {
    graphics_.Show(
        graphics_.RasteriseSvg(services_.installation.Read(kIcon).value_or(""), kIconSize));
    audio_.emplace(services_.installation);
    platform_.emplace(services_.With(graphics_, *audio_, links_));
    runtime_ = Launch(services_, *platform_, std::random_device()(), options.scene);
  }

  void Run() {
    while (!runtime_->quitRequested()) {
      SDL_Event event;
      if (runtime_->hasFocus() ? SDL_PollEvent(&event) : SDL_WaitEvent(&event)) {
        Handle(event);
      } else if (runtime_->hasFocus()) {
        RunFrame();
      }
    }
    runtime_->Quit();
  }

 private:
  void RunFrame() {
    services_.DeliverReplies();
    runtime_->RunFrame(Draw::Yes);
    graphics_.Present();

    // A frame that runs late is not made up for.
    const double now = clock_.RealSeconds();
    nextFrame_ = std::max(now, nextFrame_ + 1.0 / runtime_->targetFrameRate);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
  }

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      runtime_->RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
      Handle(event.window);
    } else if (runtime_->hasFocus()) {
      if (auto input = TranslateInput(event, graphics_)) runtime_->input().Push(std::move(*input));
    }
  }

  void Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        runtime_->Pause();
        audio_->SetPaused(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        audio_->SetPaused(false);
        runtime_->Resume();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_EXPOSED:
        graphics_.FollowWindowSize();
        if (!runtime_->hasFocus()) {
          runtime_->DrawNow();
          graphics_.Present();
        }
        break;
    }
  }

  DesktopClock clock_;
  Services services_;
  SdlGraphics graphics_{SdlGraphics::Display::Window, kWindowSize};
  SdlLinks links_;
  std::optional<SdlAudio> audio_;
  std::optional<Platform> platform_;
  std::unique_ptr<Runtime> runtime_;
  double nextFrame_ = 0;
};

}  // namespace

void PlayInWindow(LaunchOptions options) {
  if (options.picturesDir.empty()) options.picturesDir = PictureFolder::UsersOwn();
  WindowedGame(options).Run();
}

}  // namespace tovalin
