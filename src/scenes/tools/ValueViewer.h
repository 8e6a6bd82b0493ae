#pragma once

namespace tovalin {

class Button;
class Scene;

// The window of the value viewer, which `open` opens.
void BuildValueViewer(Scene& scene, Button& open);

}  // namespace tovalin
