#pragma once

namespace tovalin {

class Scene;

// Puts all the facilities on their sites, still unbuilt.
void BuildFacilities(Scene& scene);

void BuildPool(Scene& scene);
void BuildSauna(Scene& scene);
void BuildGroomingParlour(Scene& scene);
void BuildCabinet(Scene& scene);
void BuildFishBowl(Scene& scene);
void BuildRestaurant(Scene& scene);
void BuildMassageParlour(Scene& scene);
void BuildCatTower(Scene& scene);
void BuildFishingGame(Scene& scene);

}  // namespace tovalin
