#pragma once

#include <string>
#include <vector>

namespace tovalin {

class Scenes;

// Makes every scene and template of the game known by its name.
void DefineScenes(Scenes& scenes);

std::vector<std::string> SceneNames();

}  // namespace tovalin
