#pragma once

#include <array>

#include "engine/Component.h"

namespace tovalin {

class Box;
class Button;
class Scene;

// The side menus from top to bottom: first the right one, then the left.
enum class SideButton {
  Shop,
  Missions,
  Collection,
  Settings,
  Capture,
  Mail,
  Review,
  Away,
};
inline constexpr int kSideButtonCount = 8;

struct HudButton {
  Button* button = nullptr;
  Object* dot = nullptr;  // Red, and hidden at first.
};

// The main interface, as other builders find it: `scene.Manager<Hud>()`. Its object is "hud" and
// carries the animator with "Show" and "Hide"; it begins out of sight.
class Hud : public Component {
 public:
  // A side button stays hidden until the builder of its window takes it.
  HudButton Take(SideButton which) const;

  HudButton cats;     // "hud/cats"
  HudButton village;  // "hud/village", which opens the facility list.
  std::array<HudButton, kSideButtonCount> side;

  Object* sideUI = nullptr;     // Both side menus, for the tutorial to scale.
  Object* sideMenus = nullptr;  // The same, for a window that leaves the village in view.
};

// Also makes "world-ui", the root of the interface that stands in the village.
void BuildHud(Scene& scene);

}  // namespace tovalin
