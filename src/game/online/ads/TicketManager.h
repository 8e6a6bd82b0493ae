#pragma once

#include <array>

#include "engine/Component.h"

namespace tovalin {

class Label;
class Slider;
class StringManager;

// The texts of the ad-skip ticket panel.
class TicketManager : public Component {
 public:
  void ChangeText();

  StringManager* sm = nullptr;
  Slider* adCntSlider = nullptr;  // The ads watched towards the thanks gift.
  std::array<Label*, 3> text{};

 private:
  REFERENCES(sm);
};

}  // namespace tovalin
