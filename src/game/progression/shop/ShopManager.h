#pragma once

#include "engine/Component.h"

namespace tovalin {

// The gem shop.
class ShopManager : public Component {
 public:
  void Open();
  void Close();
  bool IsShowing() const;
};

}  // namespace tovalin
