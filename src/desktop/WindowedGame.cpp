/*
 * Runs the game in a window with one loop that handles waiting SDL events first and, once there
 * are none, draws a frame of the game or of the ad covering it. With neither focus nor an ad, it
 * sleeps in SDL until an event arrives. Whether the ad is showing decides where both events and
 * frames go. The window is shown before the audio, the platform and the runtime are made, in that
 * order, since each is handed to the next.
 */
#include "desktop/WindowedGame.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

#include "desktop/DesktopClock.h"
#include "desktop/Launch.h"
#include "desktop/Services.h"
#include "desktop/UnopenableNotice.h"
#include "desktop/sdl/SdlAudio.h"
#include "desktop/sdl/SdlGraphics.h"
#include "desktop/sdl/SdlInput.h"
#include "desktop/sdl/SdlLinks.h"
#include "desktop/standins/AdCardPicture.h"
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
      const bool running = runtime_->hasFocus() || ShowsAd();
      // SDL_PollEvent returns 0 when the queue is empty, and only then is a frame drawn.
      // SDL_WaitEvent returns 0 only on an error, after which no branch below applies and the loop
      // tries again.
      if (running ? SDL_PollEvent(&event) : SDL_WaitEvent(&event)) {
        Handle(event);
      } else if (ShowsAd()) {
        RunAdFrame();
      } else if (runtime_->hasFocus()) {
        RunFrame();
      }
    }
    runtime_->Quit();
  }

 private:
  bool ShowsAd() const { return services_.ads.IsShowing(); }

  void RunFrame() {
    services_.DeliverReplies();
    runtime_->RunFrame(Draw::Yes);
    // An ad covers the game, which is paused under it as on a phone.
    if (ShowsAd()) {
      runtime_->Pause();
      audio_->SetPaused(true);
    }
    graphics_.Present();
    Pace();
  }

  void RunAdFrame() {
    services_.DeliverReplies();
    runtime_->Pause();
    services_.ads.Update();
    if (!ShowsAd()) return EndAd();
    adPicture_.Draw(services_.ads);
    graphics_.Present();
    Pace();
  }

  // The game comes back from the ad, and goes at once if the window lost its focus meanwhile.
  void EndAd() {
    runtime_->Resume();
    if (windowFocused_) {
      audio_->SetPaused(false);
    } else {
      // The sound stays paused here; the event for the regained focus turns it on again.
      runtime_->Pause();
    }
  }

  void CloseAd() {
    services_.ads.CloseEarly();
    EndAd();
  }

  void Pace() {
    // A frame that runs late is not made up for.
    const double now = clock_.RealSeconds();
    // At 60 frames a second, a frame due at 10.000 puts the next at 10.017, so at 10.005 this
    // sleeps for 12 ms. At 10.050 that moment has passed: the sleep is zero and the next frame
    // counts from 10.050.
    nextFrame_ = std::max(now, nextFrame_ + 1.0 / runtime_->targetFrameRate);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
  }

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      runtime_->RequestQuit();
    } else if (ShowsAd()) {
      HandleOnAd(event);
    } else if (event.type == SDL_WINDOWEVENT) {
      Handle(event.window);
    } else if (runtime_->hasFocus()) {
      if (auto input = TranslateInput(event, graphics_)) runtime_->input().Push(std::move(*input));
    }
  }

  // Only the ad's cross, or Escape, closes it; the window's own events wait until it has gone.
  void HandleOnAd(const SDL_Event& event) {
    // The focus is only remembered here, for EndAd to act on.
    if (event.type == SDL_WINDOWEVENT) NoteFocus(event.window);
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) return CloseAd();
    if (event.type == SDL_MOUSEBUTTONUP) {
      const Vec2 at = graphics_.ToScreen(
          {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      if (adPicture_.IsOnClose(at)) CloseAd();
    }
  }

  void NoteFocus(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED) {
      windowFocused_ = false;
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      windowFocused_ = true;
    }
  }

  void Handle(const SDL_WindowEvent& event) {
    NoteFocus(event);
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        runtime_->Pause();
        audio_->SetPaused(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Opened before Resume, since SdlAudio::Play starts nothing on a closed device.
        audio_->SetPaused(false);
        runtime_->Resume();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_EXPOSED:
        graphics_.FollowWindowSize();
        // Without focus the loop runs no frames, so the picture has to be renewed here.
        if (!runtime_->hasFocus()) {
          runtime_->DrawNow();
          graphics_.Present();
        }
        break;
    }
  }

  // Destroyed from the last member up, so the runtime goes before the platform, and the audio
  // before the services whose assets it refers to.
  DesktopClock clock_;
  Services services_;
  SdlGraphics graphics_{SdlGraphics::Display::Window, kWindowSize};
  SdlLinks links_;
  std::optional<SdlAudio> audio_;
  std::optional<Platform> platform_;
  std::unique_ptr<Runtime> runtime_;
  AdCardPicture adPicture_{graphics_, services_.fonts};
  double nextFrame_ = 0;
  bool windowFocused_ = true;
};

}  // namespace

void PlayInWindow(LaunchOptions options) {
  if (options.picturesDir.empty()) options.picturesDir = PictureFolder::UsersOwn();
  try {
    // If this throws, the temporary game is destroyed before the handler runs, so the message box
    // has no parent window to name.
    WindowedGame(options).Run();
  } catch (const UnopenableFile& error) {
    // A player who started the game from a file manager sees no terminal.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tovalin",
                             UnopenableNotice(error, options.language).c_str(), nullptr);
    throw;
  }
}

}  // namespace tovalin
