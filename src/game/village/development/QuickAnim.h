#pragma once

#include "engine/Component.h"

namespace tovalin {

class QuickManager;
class ServiceQuickManager;

// Relays a quick button's animation and pointer events to its manager, which is one of the two.
class QuickAnim : public Component {
 public:
  void AnimStart() { SetAnimEnd(false); }
  void AnimEnd() { SetAnimEnd(true); }
  void DragStart();
  void DragEnd();
  void Click();

  QuickManager* qm = nullptr;
  ServiceQuickManager* sqm = nullptr;

 private:
  void SetAnimEnd(bool ended);
};

}  // namespace tovalin
