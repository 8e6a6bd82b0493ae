#pragma once

#include <functional>

#include "engine/Component.h"

namespace tovalin {

class Label;

// A floating text of the pool. It hides itself a moment after each showing.
class GetHeart : public Component {
 public:
  static constexpr double kShownSeconds = 1.5;

  // In game time.
  static Routine DoAfterTime(double time, std::function<void()> task);

  Label* text = nullptr;
  bool isOn = false;  // Set by the pool while it is in use.

 private:
  REFERENCES(text);

  void OnEnable() override;

  RoutineHandle wait_;
};

}  // namespace tovalin
