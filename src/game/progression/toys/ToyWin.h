#pragma once

#include "engine/Component.h"

namespace tovalin {

class TotalManager;
class ToyDecoDataManager;

// The toy tab of the facility list.
class ToyWin : public Component {
 public:
  void Setting();
  void SetAlert();

  bool alert = false;  // Some toy can be levelled up.

  TotalManager* tm = nullptr;
  ToyDecoDataManager* tddm = nullptr;

 private:
  void OnStart() override;

  REFERENCES(tm, tddm);
};

}  // namespace tovalin
