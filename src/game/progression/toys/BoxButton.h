#pragma once

#include <functional>

#include "engine/Component.h"

namespace tovalin {

class ADButton;
class Button;
class GameSaveLoad;
class Label;

// A shop button that takes a stored box or coupon while there is one, and otherwise pays for it,
// with gems or, for the free toy box, with an ad.
class BoxButton : public Component {
 public:
  // What `id` counts.
  static constexpr int kPaidBoxes = 0;
  static constexpr int kFreeBoxes = 1;
  static constexpr int kHourCoupons = 2;
  static constexpr int kHalfDayCoupons = 3;

  int CheckBoxCnt() const;
  void SetBottonAvailable();
  void ClickBtn();

  int id = kPaidBoxes;
  int jewNeed = 0;
  Button* btn = nullptr;
  Label* freeText = nullptr;  // Shown while stored items exist.
  Label* payText = nullptr;   // The price; none beside an ad button.
  Label* cntText = nullptr;
  Object* cnt = nullptr;         // The badge behind the count.
  Object* payCaption = nullptr;  // What the button does when nothing is stored, hidden meanwhile.
  std::function<void()> freeAct;
  std::function<void()> payAct;
  ADButton* adBtn = nullptr;  // Pays in its place, when there is one.
  GameSaveLoad* gsl = nullptr;

 private:
  void OnCreate() override;

  REFERENCES(btn, freeText, cntText, cnt, gsl);
};

}  // namespace tovalin
