#pragma once

#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

// The sauna. A cat walks straight on from the route to its bench and dozes there.
class SaunaCtrl : public CtrlParent {
 public:
  SaunaCtrl();

 private:
  void Admitted(CatCtrl* cat) override;
};

}  // namespace tovalin
