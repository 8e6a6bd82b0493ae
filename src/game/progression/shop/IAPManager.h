#pragma once

#include <array>
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "game/progression/shop/BuyManager.h"

namespace tovalin {

class Button;
class ClickEffect;
class Label;
class MoneyCalVal;
class PackageManager;

// The store. A product button asks for the purchase; the player confirms it (no money is charged
// on this system) and the product is granted.
class IAPManager : public Component {
 public:
  void RequestPurchase(int num);
  void ConfirmPurchase();
  void CancelPurchase();
  // Grants product `num`: its gems, and for a package its contents. Any other number grants
  // nothing.
  void EndPurchase(int num);

  BuyManager* bm = nullptr;
  PackageManager* pm = nullptr;
  MoneyCalVal* mcv = nullptr;
  ClickEffect* ce = nullptr;
  std::array<Button*, BuyManager::kProductCount> purBtns{};
  Object* confirmWin = nullptr;
  Label* confirmText = nullptr;                                  // Names the product.
  std::array<Label*, BuyManager::kProductCount> productNames{};  // Where the shop names each one.

  int pending = -1;  // The product being confirmed.
  std::string currencyCode;
  Event<std::string> onInitialized;  // With the store's currency.

 private:
  REFERENCES(bm, pm, mcv, ce, confirmWin, confirmText);

  void OnStart() override;
};

}  // namespace tovalin
