#pragma once

#include "engine/Component.h"

namespace tovalin {

class Button;
class Label;
class Skeleton;

// The outing window: the presents that the cats have brought back, or what the cats away are up to.
class OutingWindow : public Component {
 public:
  // One of three panels: presents, cats away without presents, or neither.
  void OpenWithMoney(bool moneyExsit, bool catExist);

  Button* infoBtn = nullptr;
  Object* infoDesc = nullptr;
  Label* outingCatCnt = nullptr;
  Label* doingText = nullptr;
  Skeleton* cat = nullptr;  // Walks, sleeps or lies down.
  Label* giftMaxText = nullptr;
  Label* giftText = nullptr;
  Label* giftx2Text = nullptr;
  Object* noMoneyWithoutCat = nullptr;
  Object* noMoney = nullptr;
  Object* existMoney = nullptr;
  Button* x = nullptr;
  Button* getIncome = nullptr;
  Object* getIncomeX2 = nullptr;  // Where the ad button stands.
  Object* bg = nullptr;

 private:
  REFERENCES(infoBtn, infoDesc, outingCatCnt, doingText, cat, giftMaxText, giftText, giftx2Text,
             noMoneyWithoutCat, noMoney, existMoney, x, getIncome, getIncomeX2, bg);
};

}  // namespace tovalin
