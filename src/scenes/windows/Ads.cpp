#include "engine/Scene.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/ads/ADButton.h"
#include "game/online/ads/MediationAdManager.h"
#include "game/online/ads/ZUVAdManager.h"
#include "game/progression/shop/IAPManager.h"
#include "game/progression/toys/BoxButton.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

void HandOver(const Object& object, ZUVAdManager& ads) {
  if (auto* button = object.Get<ADButton>()) ads.adBtns[static_cast<int>(button->adNum)] = button;
  if (auto* box = object.Get<BoxButton>(); box && box->adBtn) ads.boxBtn = box;
  for (const auto& child : object.children()) HandOver(*child, ads);
}

}  // namespace

// Comes after every window with an ad button.
void BuildAds(Scene& scene) {
  auto& ads = scene.Manager<ZUVAdManager>();
  auto& adapter = scene.Manager<MediationAdManager>();
  adapter.adm = &ads;
  adapter.gsl = &scene.Manager<GameSaveLoad>();
  // The store's currency comes before the service starts, and chooses its units.
  scene.Manager<IAPManager>().onInitialized.Add(
      [&adapter](const std::string& code) { adapter.OnIapInitialized(code); });

  // Between the press and the ad, nothing else may be tapped.
  const Panel screen = Kit(scene).Screen(Layer::Alerts, "ad-loading");
  const auto veil = screen.Veil().Blocking();
  veil.Icon("ui/ad", 150);
  ads.adLoadingBack = screen.Hidden();

  HandOver(scene.canvas(), ads);
}

}  // namespace tovalin
