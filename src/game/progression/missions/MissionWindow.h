#pragma once

#include "engine/Component.h"

namespace tovalin {

class Button;
class Label;

// The window that shows the current mission.
class MissionWindow : public Component {
 public:
  Object* win = nullptr;
  Object* bg = nullptr;
  Button* clearBtn = nullptr;
  Label* questText = nullptr;
  Label* cntText = nullptr;  // Hidden for a mission that is met by a single event.
  Button* x = nullptr;

 private:
  REFERENCES(win, bg, clearBtn, questText, cntText, x);
};

}  // namespace tovalin
