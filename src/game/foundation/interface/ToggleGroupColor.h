#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Event.h"
#include "engine/Component.h"

namespace tovalin {

class SoundClick;

// The tabs of a window: a button and a page for each, and the selected one tinted.
class ToggleGroupColor : public Component {
 public:
  void Init();

  // Selects a tab. A number that names none changes nothing.
  void ColorChange(int num);

  SoundClick* sc = nullptr;
  bool isInited = false;
  std::vector<bool> isOn;
  std::vector<Object*> windows;
  std::vector<Object*> toggles;  // Each has a `Button` and an `Image`.
  Color colorHighlight;
  Color colorNone;
  Event<int> onToggleChanged;  // Before the pages switch.

 private:
  REFERENCES(sc, windows, toggles);

  void OnCreate() override { Init(); }
};

}  // namespace tovalin
