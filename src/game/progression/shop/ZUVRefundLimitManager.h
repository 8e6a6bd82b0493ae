#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace tovalin {

class GameSaveLoad;
class Label;
class ShopManager;

// One place where the refund notice can show.
struct ZUVRefundLimitView {
  Object* bg = nullptr;
  std::vector<Label*>
      texts;  // For products that count once used, and for those that apply at once.
};

// For players in Korea, the shop's notice on the limits of refunds under its products.
class ZUVRefundLimitManager : public Component {
 public:
  enum class RefundLimitType { None = 0, IfUsed = 1, ApplyNow = 2, Open = 3, Bonus = 4 };

  void OnIapInitialized(const std::string& isoCurrencyCode);
  void OnOpenShopWin();
  void OnShopCategoryChanged(int categoryPageNum);
  void OnOpenPackageDetail(int productId);
  void HideRefundLimitBlock();
  void ShowRefundLimitBlockByProductNum(int id, int viewId);
  void ShowRefundLimitBlock(RefundLimitType limitType, int viewId);
  void SetActiveRefundLimit(bool isEnabled) { _isEnabled = isEnabled; }
  void ChangeText();

  bool isEnabled() const { return _isEnabled; }
  RefundLimitType nowType() const { return _nowType; }

  GameSaveLoad* gsl = nullptr;
  ShopManager* sm = nullptr;
  std::vector<ZUVRefundLimitView> refundLimitViews;
  int productCount = 11;  // The shop's product buttons.

 private:
  REFERENCES(gsl, sm);

  void OnCreate() override;

  bool _isEnabled = false;
  RefundLimitType _nowType = RefundLimitType::None;
  bool _isSystemLangIsKr = false;
  bool _isIsoCurrencyIsKr = false;
};

}  // namespace tovalin
