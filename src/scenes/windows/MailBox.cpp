#include "engine/Scene.h"
#include "game/online/mail/ZUVMailManager.h"
#include "game/online/prompts/ZUVReviewManager.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// TODO: the mail box and the review button.
void BuildMailBox(Scene& scene) {
  scene.Manager<ZUVMailManager>();
  scene.Manager<ZUVReviewManager>();
}

}  // namespace tovalin
