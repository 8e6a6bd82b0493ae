#pragma once

#include <string>

#include "base/Vec2.h"

namespace tovalin {

enum class Key { Back, Home, Menu, Backspace, Enter, B, L, V };

// One thing that the player did, as the host hands it to the runtime.
struct InputEvent {
  enum class Kind { Press, Move, Release, Wheel, KeyDown, Text };
  static constexpr int kMouse = -1;

  Kind kind = Kind::Move;
  Vec2 position;        // Screen pixels from the bottom left.
  int finger = kMouse;  // Which finger pressed, moved or let go.
  float wheel = 0;      // Positive zooms out and scrolls a list towards its end.
  Key key = Key::Back;
  std::string text;  // UTF-8.
};

}  // namespace tovalin
