#pragma once

#include "engine/Component.h"

namespace tovalin {

class Button;

// The window that holds the developer panel's controls, opened from a button of its own.
class DeveloperPanel : public Component {
 public:
  void Open() { Show(true); }
  void Close() { Show(false); }

  Button* open = nullptr;
  Button* x = nullptr;
  Object* bg = nullptr;
  Object* win = nullptr;

 private:
  REFERENCES(open, x, bg, win);

  void OnCreate() override;
  void Show(bool shown);
};

}  // namespace tovalin
