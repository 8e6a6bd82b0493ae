#pragma once

#include <string>

#include "base/Record.h"
#include "engine/Component.h"

namespace tovalin {

class AlertManager;
class Button;
class ClickEffect;
class GameDataManager;
class GameSaveLoad;
class Login;
class Money;
class MoneyCalVal;
class ShopManager;
class TextField;

// The coupon panel of the settings window: the player types a code and confirms it, the backend
// tells what the coupon gives, and the gift goes to the player's stock and the cloud record.
class CouponManager : public Component {
 public:
  // The backend's answer. An empty `tid` means the coupon was refused.
  struct coupon {
    std::string uid;
    std::string tid;
    int box0 = 0;   // Paid toy boxes.
    int box1 = 0;   // Free toy boxes.
    int cash0 = 0;  // One-hour income coupons.
    int cash1 = 0;  // Twelve-hour income coupons.
    int gem = 0;
    int money = 0;
    int a = 0;  // The unit of `money`: money × 1000^a coins.
    int givecheck = 0;

    FIELDS(uid, tid, box0, box1, cash0, cash1, gem, money, a, givecheck)
  };

  static constexpr int kCodeLength = 12;  // Characters, whatever their bytes.

  // The confirm button's action.
  void UseCoupon();

  // Adds what the coupon gives, each part only when above 0, then uploads the cloud record.
  void Grant(const coupon& gift);
  // Unless a one-button alert is already showing.
  void ShowFailure();

  TextField* couponInsert = nullptr;
  Button* okBtn = nullptr;

  AlertManager* am = nullptr;
  Login* login = nullptr;
  GameSaveLoad* gsl = nullptr;
  Money* money = nullptr;
  MoneyCalVal* mcv = nullptr;
  ClickEffect* effects = nullptr;
  ShopManager* shop = nullptr;
  GameDataManager* gdm = nullptr;

 private:
  REFERENCES(am, login, gsl, money, mcv, effects, shop, gdm);

  void Alert(const char* message, const char* button);
};

}  // namespace tovalin
