// The main scene's managers of the backend, which have no window of their own: the sign-in, the
// backend client and the remote values. The player sees them only through the loading overlay
// that waits on the backend and the mailbox that the remote values switch on.

#include "engine/Scene.h"
#include "game/online/account/Login.h"
#include "game/online/backend/Server.h"
#include "game/online/prompts/ZUVRemoteConfigManager.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

void BuildOnline(Scene& scene) {
  scene.Manager<Login>();
  scene.Manager<Server>();
  scene.Manager<ZUVRemoteConfigManager>();
}

}  // namespace tovalin
