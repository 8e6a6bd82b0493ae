#pragma once

#include <array>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"

namespace tovalin {

class BoxButton;
class TicketManager;
class ADButton;
class BoxOpen;
class Button;
class ClickEffect;
class GameSaveLoad;
class JweChecker;
class Label;
class MissionManager;
class Money;
class MoneyCalVal;
class PackageManager;
class ShopWin;
class SoundClick;
class TestCheck;
class ToggleGroupColor;

// The gem shop: coin packets and toy boxes for gems or for the free counts that coupons and
// packages give, the ad buttons for gems and for a free box, and the thanks gift for watched ads.
class ShopManager : public Component {
 public:
  // The coin packets, by the seconds of income that each pays.
  static constexpr std::array<int, 4> kPacketSeconds{3600, 43200, 10800, 21600};
  enum Packet { kOneHour = 0, kTwelveHours = 1, kThreeHours = 2, kSixHours = 3 };
  static constexpr int kFirstPackageProduct = 5;

  void Open();
  void Close();
  bool IsShowing() const;

  // The three-hour (3) and six-hour (6) packets, for gems only.
  void CoinBtn(int coinNum);
  void GiveMoneyByCashCoupon(int idNum);

  void SetButtonAble();
  void UseGem(int i);
  void SetAlert();
  void ThanksGiftSetting();
  void ShopAdBtnTimerSetting();
  void PresentBlankOnOff();
  void GetPresent();

  void OpenPackageDetailWin(int productNum);
  void ClosePackageDetailWin();

  // One line of the box information: the chance of an item in a box's first find and in each
  // further find of a paid box.
  struct ItemChance {
    int kind = 0;  // 0 a toy, 1 a decoration.
    int id = 0;
    Label* first = nullptr;
    Label* extra = nullptr;
  };

  ToggleGroupColor* toggle = nullptr;
  Object* window = nullptr;
  Object* packageDetail = nullptr;
  std::vector<Object*> packageDetailDescList;  // One for each package.
  PackageManager* pm = nullptr;
  Button* toyInfoBtn = nullptr;  // Opens what the boxes may hold.
  Button* toyInfoX = nullptr;
  Object* toyInfoWin = nullptr;
  std::vector<ItemChance> toyInfoChances;
  ClickEffect* ce = nullptr;
  MissionManager* mm = nullptr;
  MoneyCalVal* moneyCalVal = nullptr;
  Money* money = nullptr;
  JweChecker* jc = nullptr;
  TestCheck* tc = nullptr;
  ShopWin* shopWin = nullptr;
  SoundClick* sc = nullptr;
  BoxOpen* bo = nullptr;
  GameSaveLoad* gsl = nullptr;
  std::vector<ADButton*> adBtnList;
  Object* presentBlank = nullptr;   // The thanks-gift panel; the list closes up while it is hidden.
  TicketManager* ticket = nullptr;  // Its gauge follows the ads towards the thanks gift.

  Event<int> onOpenPackageDetail;  // With the product.
  Event<> onClosePackageDetail;
  Event<> onCloseShopWin;
  Event<> onOpenShopWin;

 private:
  REFERENCES(toggle, window, packageDetail, pm, ce, mm, moneyCalVal, money, jc, tc, shopWin, sc, bo,
             gsl);

  void OnStart() override;
  int& CashCount(int entry);
  // What the paid box's and the one- and twelve-hour packets' buttons do: a stored box or coupon
  // while there is one, else gems.
  void TakeStoredBox();
  void PayForBox();
  void TakeStoredPacket(int entry);
  void PayForPacket(int entry);
  bool Pay(int gemSpend, int packet, const char* event);
};

}  // namespace tovalin
