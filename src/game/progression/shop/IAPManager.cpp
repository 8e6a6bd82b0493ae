/*
 * Leads a product from its button to its grant: RequestPurchase remembers the number and opens the
 * window, ConfirmPurchase or CancelPurchase clears it, and EndPurchase records and delivers.
 */
#include "game/progression/shop/IAPManager.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/progression/shop/PackageManager.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

constexpr int kFirstPackage = BuyManager::kFirstPackageProduct;
// Products 5 to 8 are packages that still show the gem effect; from 9 on it is left out.
constexpr int kFirstWithoutGems = 9;

}  // namespace

void IAPManager::OnStart() {
  for (int num = 0; num < BuyManager::kProductCount; ++num) {
    if (purBtns[num]) purBtns[num]->onClick.Add([this, num] { RequestPurchase(num); });
  }
  currencyCode = platform().settings.Text("store.currency");
  onInitialized.Raise(currencyCode);
}

void IAPManager::RequestPurchase(int num) {
  if (num < 0 || num >= BuyManager::kProductCount) return;
  pending = num;
  std::string name = productNames[num] ? productNames[num]->text() : std::string();
  if (num < kFirstPackage) name = "<sprite=3> " + name;
  confirmText->SetText(name);
  confirmWin->SetActive(true);
}

void IAPManager::ConfirmPurchase() {
  // Taken and cleared first, so a second confirmation passes -1, which EndPurchase ignores.
  const int num = pending;
  pending = -1;
  confirmWin->SetActive(false);
  EndPurchase(num);
}

void IAPManager::CancelPurchase() {
  pending = -1;
  confirmWin->SetActive(false);
}

void IAPManager::EndPurchase(int num) {
  if (num < 0 || num >= BuyManager::kProductCount) return;
  bm->ItemBuy(num, mcv);
  if (num < kFirstWithoutGems && purBtns[num]) {
    ce->ClickEffectShow(ClickEffect::kGems, purBtns[num]->object().CanvasPosition());
  }
  // Package numbers start at 0, so product 7 is package 2.
  if (num >= kFirstPackage) pm->BuyPackage(num - kFirstPackage);
}

}  // namespace tovalin
