#include "engine/Scene.h"
#include "game/progression/toys/DecoWin.h"
#include "game/progression/toys/ToyWin.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// TODO: the toy and decoration tabs of the facility list.
void BuildToyPages(Scene& scene) {
  scene.Manager<ToyWin>();
  scene.Manager<DecoWin>();
}

}  // namespace tovalin
