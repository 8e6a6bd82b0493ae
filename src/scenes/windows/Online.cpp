#include "engine/Scene.h"
#include "game/online/account/Login.h"
#include "game/online/backend/Server.h"
#include "game/online/prompts/ZUVRemoteConfigManager.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// The sign-in, the backend client and the remote values.
void BuildOnline(Scene& scene) {
  scene.Manager<Login>();
  scene.Manager<Server>();
  scene.Manager<ZUVRemoteConfigManager>();
}

}  // namespace tovalin
