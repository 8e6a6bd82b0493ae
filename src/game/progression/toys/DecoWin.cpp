#include "game/progression/toys/DecoWin.h"

#include "engine/Object.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/TotalManager.h"
#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

void DecoWin::OnStart() {
  for (int n = 0; n < facility::kCount; ++n) {
    tm->devCtrlList[n]->deco->SetActive(tddm->decoLevelList[n] > 0 && tddm->decoOnOffList[n]);
  }
}

// TODO: only the outline stands.

void DecoWin::Setting() {}

}  // namespace tovalin
