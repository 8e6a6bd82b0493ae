/*
 * Shows a plot as wild or settled by comparing the last built facility with its own index, at
 * start and after builds.
 */
#include "game/village/BuildingSite.h"

#include "engine/Object.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/village/TotalManager.h"

namespace tovalin {

void BuildingSite::OnStart() {
  Show(tm->gsl->data.devCnt);
  tm->onDevMake.Add([this](int lastBuilt) { Show(lastBuilt); });
}

void BuildingSite::Show(int lastBuilt) {
  wild->SetActive(lastBuilt < facilityIndex);
  settled->SetActive(lastBuilt >= facilityIndex);
}

}  // namespace tovalin
