/*
 * Runs the fifteen builders in turn on the same scene; a new facility needs its call here as well
 * as its declaration in the header.
 */
#include "scenes/facilities/Facilities.h"

namespace tovalin {

void BuildFacilities(Scene& scene) {
  BuildPool(scene);
  BuildSauna(scene);
  BuildGroomingParlour(scene);
  BuildCabinet(scene);
  BuildFishBowl(scene);
  BuildRestaurant(scene);
  BuildMassageParlour(scene);
  BuildCatTower(scene);
  BuildFishingGame(scene);
  BuildBakery(scene);
  BuildBoxCastle(scene);
  BuildTeaHouse(scene);
  BuildPond(scene);
  BuildObservatory(scene);
  BuildLaserParty(scene);
}

}  // namespace tovalin
