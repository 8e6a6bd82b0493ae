#include "engine/Scene.h"
#include "game/online/ads/ZUVAdManager.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// TODO: the rewarded ads.
void BuildAds(Scene& scene) { scene.Manager<ZUVAdManager>(); }

}  // namespace tovalin
