/*
 * Declares a builder for each facility, and BuildFacilities, which runs them all. They take the
 * scene by reference, so a forward declaration of it will do and the header needs no includes.
 */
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
void BuildBakery(Scene& scene);
void BuildBoxCastle(Scene& scene);
void BuildTeaHouse(Scene& scene);
void BuildPond(Scene& scene);
void BuildObservatory(Scene& scene);
void BuildLaserParty(Scene& scene);

}  // namespace tovalin
