#pragma once

#include "engine/Component.h"

namespace tovalin {

class Label;

// A speech bubble of the tutorial.
class TutoTextBlank : public Component {
 public:
  Label* text = nullptr;

 private:
  REFERENCES(text);
};

}  // namespace tovalin
