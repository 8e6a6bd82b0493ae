#pragma once

#include "engine/Component.h"

namespace tovalin {

// The decoration tab of the facility list.
class DecoWin : public Component {
 public:
  void Setting();

  bool alert = false;  // Some decoration can be levelled up.
};

}  // namespace tovalin
