#pragma once

namespace tovalin {

class Scene;

// The managers that hold the player's progress and money. They find each other by type.
void BuildProgress(Scene& scene);

}  // namespace tovalin
