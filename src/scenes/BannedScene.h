#pragma once

namespace tovalin {

class Scene;

// The notice to a banned account, with nothing but the button that writes to support.
void BuildBannedScene(Scene& scene);

}  // namespace tovalin
