#pragma once

#include "engine/Component.h"

namespace tovalin {

class TotalManager;
class ToyDecoDataManager;

// The decoration tab of the facility list.
class DecoWin : public Component {
 public:
  void Setting();

  bool alert = false;  // Some decoration can be levelled up.

  TotalManager* tm = nullptr;
  ToyDecoDataManager* tddm = nullptr;

 private:
  void OnStart() override;

  REFERENCES(tm, tddm);
};

}  // namespace tovalin
