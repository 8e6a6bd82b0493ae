#pragma once

namespace tovalin {

class Scene;

// In a developer build only: a button on the main interface that opens the panel of cheats and
// switches, from which the value viewer opens too.
void BuildDeveloperPanel(Scene& scene);

}  // namespace tovalin
