#pragma once

#include "engine/Component.h"

namespace tovalin {

// The list of the facilities.
class DevWindow : public Component {
 public:
  void Open(int num);
  void Close();
  void SetAlert();
  void SetAlertPerSec();
  void ChangeText();
};

}  // namespace tovalin
