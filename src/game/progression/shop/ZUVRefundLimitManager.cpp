/*
 * Decides whether the refund notice applies and which of its two texts a view shows. The device
 * language, the store currency and the saved language are combined when the shop opens, and later
 * requests to show the notice go by that answer. A tab change or an opened package leads through
 * the product number to the kind of text and the view, while hiding clears the views whatever the
 * answer was.
 */
#include "game/progression/shop/ZUVRefundLimitManager.h"

#include "engine/ui/Label.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

constexpr int kKorean = 0;
constexpr int kGemTab = 2;
constexpr int kLastIfUsedProduct = 5;
enum View { kUnderProducts = 0, kInPackageDetail = 1 };

}  // namespace

void ZUVRefundLimitManager::OnCreate() {
  _isSystemLangIsKr = platform().device.Info().language == "ko";
}

void ZUVRefundLimitManager::OnIapInitialized(const std::string& isoCurrencyCode) {
  _isIsoCurrencyIsKr = isoCurrencyCode == "KRW";
}

void ZUVRefundLimitManager::OnOpenShopWin() {
  _isEnabled = _isIsoCurrencyIsKr || _isSystemLangIsKr || gsl->data.language == kKorean;
}

void ZUVRefundLimitManager::OnShopCategoryChanged(int categoryPageNum) {
  // Product 0 stands for the whole tab, so the tab shows the IfUsed text.
  if (categoryPageNum == kGemTab) return ShowRefundLimitBlockByProductNum(0, kUnderProducts);
  HideRefundLimitBlock();
}

void ZUVRefundLimitManager::OnOpenPackageDetail(int productId) {
  ShowRefundLimitBlockByProductNum(productId, kInPackageDetail);
}

void ZUVRefundLimitManager::ShowRefundLimitBlockByProductNum(int id, int viewId) {
  if (id < 0 || id >= productCount) return;
  // With 11 products, numbers 0 to 5 give IfUsed and 6 to 10 give ApplyNow.
  ShowRefundLimitBlock(
      id > kLastIfUsedProduct ? RefundLimitType::ApplyNow : RefundLimitType::IfUsed, viewId);
}

void ZUVRefundLimitManager::ShowRefundLimitBlock(RefundLimitType limitType, int viewId) {
  if (!_isEnabled || viewId < 0 || viewId >= std::ssize(refundLimitViews)) return;
  const ZUVRefundLimitView& view = refundLimitViews[viewId];
  if (view.bg) view.bg->SetActive(true);
  const bool applyNow = limitType == RefundLimitType::ApplyNow;
  // The two texts exclude each other; a view may hold fewer than two.
  if (!view.texts.empty()) view.texts[0]->object().SetActive(!applyNow);
  if (view.texts.size() > 1) view.texts[1]->object().SetActive(applyNow);
  _nowType = limitType;
}

void ZUVRefundLimitManager::HideRefundLimitBlock() {
  for (const ZUVRefundLimitView& view : refundLimitViews) {
    if (view.bg) view.bg->SetActive(false);
    for (Label* text : view.texts) text->object().SetActive(false);
  }
}

void ZUVRefundLimitManager::ChangeText() {
  StringManager& texts = *gsl->stringManager;
  for (const ZUVRefundLimitView& view : refundLimitViews) {
    for (std::size_t k = 0; k < view.texts.size(); ++k) {
      view.texts[k]->SetText(texts.GetLang("RefundLimit" + std::to_string(k)));
    }
  }
}

}  // namespace tovalin
