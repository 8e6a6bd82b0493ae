#include "game/progression/toys/ToyWin.h"

#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/TotalManager.h"
#include "game/village/squares/SquareCtrl.h"
#include "game/village/toys/Toy.h"

namespace tovalin {

void ToyWin::OnStart() {
  for (const SquareCtrl* square : tm->squareCtrl) {
    for (Toy* toy : square->toyList) {
      toy->SetActive(tddm->toyLevelList[toy->toyID] > 0 && tddm->toyOnOffList[toy->toyID]);
    }
  }
}

// TODO: only the outline stands.

void ToyWin::Setting() {}

void ToyWin::SetAlert() {}

}  // namespace tovalin
