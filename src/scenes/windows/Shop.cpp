#include "engine/Scene.h"
#include "game/online/ads/TicketManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/shop/ShopStringManager.h"
#include "game/progression/shop/ZUVRefundLimitManager.h"
#include "game/progression/toys/BoxOpen.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// TODO: the shop and the opening of its boxes.
void BuildShop(Scene& scene) {
  scene.Manager<ShopManager>();
  scene.Manager<ShopStringManager>();
  scene.Manager<ZUVRefundLimitManager>();
  scene.Manager<BoxOpen>();
  scene.Manager<TicketManager>();
}

}  // namespace tovalin
