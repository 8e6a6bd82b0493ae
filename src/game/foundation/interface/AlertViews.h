/*
 * Holds the parts of the two alerts; the two-button view extends the other, so code written for
 * one button serves both.
 */
#pragma once

#include "engine/Component.h"

namespace tovalin {

class Button;
class Label;

class AlertOk : public Component {
 public:
  Label* title = nullptr;
  Label* desc = nullptr;
  Button* ok = nullptr;
  Label* okText = nullptr;

 private:
  REFERENCES(title, desc, ok, okText);
};

class AlertOkCancel : public AlertOk {
 public:
  Button* cancel = nullptr;
  Label* cancelText = nullptr;

 private:
  REFERENCES(cancel, cancelText);
};

}  // namespace tovalin
