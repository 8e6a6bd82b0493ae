/*
 * Turns one SDL event into at most one input event for the game. Mouse, wheel and finger positions
 * pass through the graphics object, which maps window pixels to the screen's, while keys go
 * through a table. Nothing is kept between calls, so each event is judged by itself.
 */
#include "desktop/sdl/SdlInput.h"

#include <SDL.h>

#include "desktop/sdl/SdlGraphics.h"

namespace tovalin {
namespace {

using Kind = InputEvent::Kind;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_HOME, Key::Home},
    {SDLK_APPLICATION, Key::Menu},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_b, Key::B},
    {SDLK_l, Key::L},
    {SDLK_v, Key::V},
};

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
  // Tested before the table, which would otherwise report the paste as a plain V.
  if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
    // SDL hands over ownership of this string, so it is freed once the event is made.
    char* clipboard = SDL_GetClipboardText();
    InputEvent paste{.kind = Kind::Text, .text = clipboard};
    SDL_free(clipboard);
    return paste;
  }
  for (const auto& [code, key] : kKeys) {
    // Repeats from a held key are dropped, except for Backspace, which goes on deleting.
    if (code == event.keysym.sym && (!event.repeat || key == Key::Backspace)) {
      return InputEvent{.kind = Kind::KeyDown, .key = key};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, const SdlGraphics& graphics) {
  const auto mouse = [&](Kind kind, Uint32 device, Size at) -> std::optional<InputEvent> {
    if (device == SDL_TOUCH_MOUSEID) return std::nullopt;  // The touch itself arrives as well.
    return InputEvent{.kind = kind, .position = graphics.ToScreen(at.AsVec2())};
  };
  const auto touch = [&](Kind kind) {
    // SDL gives a finger's place as shares of the window: 0.5 across a window 800 wide is pixel
    // 400.
    const Vec2 at = Vec2{event.tfinger.x, event.tfinger.y} * graphics.windowSize().AsVec2();
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the int is never negative.
    return InputEvent{.kind = kind,
                      .position = graphics.ToScreen(at),
                      .finger = static_cast<int>(event.tfinger.fingerId & INT32_MAX)};
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                   event.button.which, {event.button.x, event.button.y});
    case SDL_MOUSEMOTION:
      // Moves are passed on whether or not a button is held.
      return mouse(Kind::Move, event.motion.which, {event.motion.x, event.motion.y});
    case SDL_MOUSEWHEEL:
      return InputEvent{
          .kind = Kind::Wheel,
          .position = graphics.ToScreen(Size{event.wheel.mouseX, event.wheel.mouseY}.AsVec2()),
          .wheel = -event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return touch(Kind::Press);
    case SDL_FINGERMOTION:
      return touch(Kind::Move);
    case SDL_FINGERUP:
      return touch(Kind::Release);
    case SDL_KEYDOWN:
      return FromKey(event.key);
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    default:
      return std::nullopt;
  }
}

}  // namespace tovalin
