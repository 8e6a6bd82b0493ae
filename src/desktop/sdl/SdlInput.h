#pragma once

#include <optional>

#include "platform/InputEvent.h"

union SDL_Event;

namespace tovalin {

class SdlGraphics;

// What the event means to the game; none for those that mean nothing to it.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, const SdlGraphics& graphics);

}  // namespace tovalin
