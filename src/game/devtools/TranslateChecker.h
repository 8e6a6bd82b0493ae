#pragma once

#include "engine/Component.h"

namespace tovalin {

class Label;
class StringManager;

// Tells the key of a text on the screen: after each tap, `text` shows the key that has the tapped
// text in the game's language, a "/" and the text itself. A text that no key has shows as "/" and
// the text. Of several texts under the pointer, the one furthest back decides.
class TranslateChecker : public Component {
 public:
  StringManager* sm = nullptr;
  Label* text = nullptr;
  Object* canvas = nullptr;  // Only texts below it count.

 private:
  REFERENCES(sm, text, canvas);

  // Every frame, so that no tap is missed in a frame without a physics step.
  void OnFrame() override;
};

}  // namespace tovalin
