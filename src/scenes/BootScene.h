#pragma once

namespace tovalin {

class Scene;

// A kitten asleep on a cushion, over a row of hopping dots.
void BuildBootScene(Scene& scene);

}  // namespace tovalin
