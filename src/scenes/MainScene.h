#pragma once

namespace tovalin {

class Scene;

// The village with its interface and all the managers.
void BuildMainScene(Scene& scene);

}  // namespace tovalin
