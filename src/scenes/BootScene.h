#pragma once

namespace tovalin {

class Scene;

// A kitten asleep on a cushion and a friend who waits for it, over three hopping balls of yarn.
void BuildBootScene(Scene& scene);

}  // namespace tovalin
