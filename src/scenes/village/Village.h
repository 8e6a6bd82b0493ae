#pragma once

#include <vector>

namespace tovalin {

class Object;
class Scene;
class Scenes;
class Toy;

// Everything in the world but the facilities, with the camera, the title and the adoption banner.
void BuildVillage(Scene& scene);

// The money bubble, the floating amount and the hair ball.
void DefineVillageTemplates(Scenes& scenes);

// The pieces of BuildVillage.
void BuildLandscape(Scene& scene);
void BuildWildlife(Scene& scene);
void BuildPostYard(Scene& scene);
void BuildTitle(Scene& scene);
// The six toys of the home square or of the upper one, in the order of their numbers.
std::vector<Toy*> BuildToys(Object& square, int squareNum);
// The lanterns and the porters that celebrate an ad letter.
void BuildParade(Scene& scene);
// The dusty cat on its mat, for the player to rub clean.
void BuildWashingCorner(Object& parent);

}  // namespace tovalin
