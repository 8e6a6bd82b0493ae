#include "engine/Scene.h"
#include "engine/motion/Animator.h"
#include "game/online/backend/Server.h"
#include "game/online/cloud/GameDataManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

constexpr float kSpinSeconds = 1.4f;

// Covers the screen while a coupon is redeemed or a cloud record read, so that nothing is tapped
// meanwhile. The backend client takes it down whatever the answer, or when none comes in time.
void BuildLoadingOverlay(Scene& scene) {
  const Panel screen = Kit(scene).Screen(Layer::Overlays, "loading");
  screen.Veil().Blocking();
  const auto spinner = screen.Plate().Pad(34).At(kCenter).Icon("ui/refresh", 120);
  spinner.Add<Animator>(TimeBase::Real)
      .State("Spin", kSpinSeconds)
      .Loop()
      .Rotate(spinner.object(), {{0, 0}, {kSpinSeconds, -360}});
  Object& overlay = screen.Hidden().object();
  scene.Manager<Server>().loading = &overlay;
  scene.Manager<GameDataManager>().loading = &overlay;
}

}  // namespace tovalin
