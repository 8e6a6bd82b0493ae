/*
 * Plain data without behaviour: the pointers start null, and whoever builds the object must set
 * them before they are used.
 */
#pragma once

#include <vector>

#include "engine/Component.h"
#include "game/foundation/money/LimitVal.h"

// Components that only mark an object or hold a few of its parts.
namespace tovalin {

class Button;
class Label;
class MoneyCalVal;

// These four add no members; their type alone tells them apart.
class Badge : public Component {};
class LevelUp : public Component {};
class MessageBtn : public Component {};
class SpawnBoxUI : public Component {};

class PatternMovingUI : public Component {
 public:
  std::vector<Object*> catList;
};

class TwoInt : public Component {
 public:
  // Nothing here ties the two numbers together; that is left to their users.
  int max = 0;
  int cur = 0;
};

class MessagePopUp : public Component {
 public:
  Object* bg = nullptr;
  Button* ok = nullptr;
  Button* cancel = nullptr;
  Button* onlyYes = nullptr;
  Label* moneyText = nullptr;
  Label* desText = nullptr;
};

class MessageUI : public Component {
 public:
  MoneyCalVal* moneyCalVal = nullptr;
  MessageBtn* messageBtn = nullptr;
  MessagePopUp* messageBlank = nullptr;
  // Held by value, so it exists from the start, unlike the parts above.
  LimitVal giftVal;
};

}  // namespace tovalin
