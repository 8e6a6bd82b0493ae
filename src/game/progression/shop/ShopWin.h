#pragma once

#include <array>

#include "engine/Component.h"

namespace tovalin {

class BoxButton;
class Button;
class Label;

// The shop's window and its red dots.
class ShopWin : public Component {
 public:
  enum AlertGroup { kThanksGift = 0, kBoxes = 1, kGems = 2 };

  // Switches a group's dots; then the shop button's dot shows whether any group is on.
  void SetAlert(int num, bool onOff);

  Object* bg = nullptr;
  Object* mainAlert = nullptr;  // On the shop button.
  std::array<Object*, 2> presentAlert{};
  std::array<Object*, 2> boxAlert{};
  std::array<Object*, 2> jweAlert{};
  std::array<bool, 3> boolAlerts{};
  Button* shopBtn = nullptr;
  Button* thanksGift = nullptr;
  Label* thanksGiftText = nullptr;
  std::array<BoxButton*, 2> boxBtn{};   // The paid box, and the free box that an ad pays for.
  std::array<BoxButton*, 2> cashBtn{};  // One hour and twelve hours, also for stored coupons.
  std::array<Button*, 2> cashBtn2{};    // Three hours and six hours, for gems only.
  Button* x = nullptr;

 private:
  REFERENCES(bg, shopBtn, thanksGift, thanksGiftText, x);
};

}  // namespace tovalin
