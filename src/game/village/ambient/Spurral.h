#pragma once

#include "engine/Component.h"

namespace tovalin {

class Animator;

// A squirrel that fetches a nut, rests, and fetches the next.
class Spurral : public Component {
 public:
  static constexpr float kFetchSeconds = 4.2f;
  static constexpr float kRestSeconds = 13;

  Animator* anim = nullptr;  // "GetNut" and "Idle".

 private:
  void OnEnable() override;

  Routine Squrral();

  RoutineHandle cycle_;

  REFERENCES(anim);
};

}  // namespace tovalin
