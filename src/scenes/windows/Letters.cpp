#include "engine/Scene.h"
#include "game/progression/letters/LetterManager.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// TODO: the letters and their window.
void BuildLetters(Scene& scene) { scene.Manager<LetterManager>(); }

}  // namespace tovalin
