#pragma once

#include "engine/Component.h"

namespace tovalin {

class Animator;

// The outing box as a tap finds it.
class SpawnBoxClick : public Component {
 public:
  // Shows whether presents are waiting.
  void ExistGetOutingMoney(bool getMoney);

  Animator* anim = nullptr;  // "Wait" and "GetMoney".

 private:
  REFERENCES(anim);
};

}  // namespace tovalin
