#pragma once

#include "engine/Component.h"

namespace tovalin {

class CatWindow;
class DevWindow;

// Relays a request to refresh a window's red dot. Only the facility list answers.
class GUIAlert : public Component {
 public:
  static constexpr int kDevWindow = 1;

  void ChangeAlert(int num, bool alert);

  DevWindow* dev = nullptr;
  CatWindow* cat = nullptr;

 private:
  REFERENCES(dev, cat);
};

}  // namespace tovalin
