/*
 * Checks the typed coupon code, sends it to the backend and books the gift that comes back.
 * UseCoupon ends once the request is sent; the answer arrives later through Grant or ShowFailure.
 * Grant changes the live stock first and then saves it on the device and in the cloud.
 */
#include "game/online/coupon/CouponManager.h"

#include "base/Decimal.h"
#include "base/Utf8.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/foundation/interface/AlertManager.h"
#include "game/foundation/interface/AlertViews.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/account/Login.h"
#include "game/online/account/User.h"
#include "game/online/backend/Server.h"
#include "game/online/cloud/GameDataManager.h"
#include "game/progression/shop/ShopManager.h"

namespace tovalin {

// The texts are passed as keys and looked up in the current language. Without an alert manager or
// a text source nothing is shown.
void CouponManager::Alert(const char* message, const char* button) {
  if (!am || !gsl || !gsl->stringManager) return;
  StringManager& texts = *gsl->stringManager;
  am->AlertOk(texts.GetLang("AlertTitle4"), texts.GetLang(message), texts.GetLang(button));
}

void CouponManager::UseCoupon() {
  if (!couponInsert) return;
  // The code is sent as typed: neither trimmed nor changed in case.
  const std::string code = couponInsert->text();
  // Characters are counted, not bytes: twelve characters of three bytes each make 36 bytes and
  // still pass. An empty field counts 0 and gets the alert.
  if (CountCharacters(code) != kCodeLength) return Alert("Alert8", "OK0");
  const User& user = User::Instance();
  if (!user.IsSignedIn()) {
    Alert("Alert1", "OK0");
    // The code is not kept for after the sign-in, so the player has to confirm it again.
    if (login) login->TryToAuth();
    return;
  }
  if (Server* server = Server::Instance()) server->UseCoupon(user.mainUser->uid, code);
}

void CouponManager::ShowFailure() {
  if (am && am->alertOk && am->alertOk->IsActive()) return;
  Alert("Alert8", "OK2");
}

void CouponManager::Grant(const coupon& gift) {
  if (gsl) {
    if (gift.box0 > 0) gsl->data.boxCashCnt += gift.box0;
    if (gift.box1 > 0) gsl->data.boxFreeCnt += gift.box1;
    if (gift.cash0 > 0) gsl->dataCash.cashCouponCnt1 += gift.cash0;
    if (gift.cash1 > 0) gsl->dataCash.cashCouponCnt2 += gift.cash1;
  }
  const Vec2 at = okBtn ? okBtn->object().CanvasPosition() : Vec2{};
  if (gift.gem > 0 && mcv) {
    mcv->SetJewerly(true, -1, gift.gem);
    if (effects) effects->ClickEffectShow(ClickEffect::kGems, at);
  }
  // The unit must not be negative, since the cast would turn -1 into 4294967295. A money of 5 with
  // an a of 2 adds 5 × 1000^2, or 5,000,000 coins.
  if (gift.money > 0 && gift.a >= 0 && money) {
    money->MoneyUpFunc(Decimal(gift.money), true, static_cast<std::uint32_t>(gift.a));
    if (effects) effects->ClickEffectShow(ClickEffect::kCoins, at);
  }
  if (shop) shop->SetAlert();
  // The backend has spent the code, so what it gave must not wait for the next save.
  if (gsl) gsl->SaveGameData();
  // The upload reads the live values at this moment, so it has to follow all the additions above.
  if (gdm) gdm->SaveDataToServer();
}

}  // namespace tovalin
