/*
 * Animates the dots and runs the boot steps as a routine that polls other components once a frame.
 * The order matters: the update check must let the game pass before the main scene is loaded.
 */
#include "game/foundation/boot/Loading.h"

#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/motion/Tween.h"
#include "game/foundation/boot/SceneNames.h"
#include "game/online/account/GoogleManager.h"
#include "game/online/prompts/ZUVUpdateManager.h"

namespace tovalin {

void Loading::LoadingStart() {
  LoadingDotAnimation();
  if (!isTest) StartRoutine(LoadScene());
}

void Loading::LoadingDotAnimation() {
  Tween hops = Tween::Sequence(*this);
  for (Object* dot : points) {
    hops.Append(Tween::MoveLocalY(*dot, height, duration / 2));
    hops.Append(Tween::MoveLocalY(*dot, 0, duration / 2));
  }
  hops.Loop();
}

Routine Loading::LoadScene() {
  co_await NextFrame();
  um->CheckUpdate();
  while (um->isChecked == 0) co_await NextFrame();
  // Zero means no answer yet; a positive one ends the boot here, a negative one goes on.
  if (um->isChecked > 0) co_return;

  // Loads while sign-in is still pending, but stays held until the last line.
  runtime().scenes().LoadHeld(kMainScene);
  while (gpgs->gpgsLog == 0) co_await NextFrame();
  runtime().scenes().AllowActivation();
}

}  // namespace tovalin
