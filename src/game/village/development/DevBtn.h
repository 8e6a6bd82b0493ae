#pragma once

#include <array>
#include <string_view>

#include "engine/Component.h"

namespace tovalin {

class Button;
class Image;
class Label;
class Star;

// The disc behind a facility's picture, which can fill up.
class CircleProcess : public Component {
 public:
  void SetBackColor(bool isOn);
  // Fills the share `currentValue` of `max`; nothing when `max` is 0.
  void SetProcess(int currentValue, int max);

  Button* back = nullptr;
  Image* process = nullptr;

 private:
  REFERENCES(back, process);
};

// One facility's row in the list: built, next to be built, or locked.
class DevBtn : public Component {
 public:
  void SetIsOpen(bool isOn);
  void SetIsBuiltAlready(bool yes);
  void SetNeedToBuild(std::string_view text);
  // With `buildOrCtrl` it enables or disables the build button; without, it marks the other one.
  void SetBtn(bool buildOrCtrl, bool clickable);

  Object* close = nullptr;  // The locked face,
  Label* lockBuildName = nullptr;
  Label* lockNeedBuildName = nullptr;

  Object* open = nullptr;  // and the other.
  Button* icon = nullptr;
  CircleProcess* circle = nullptr;
  Label* devName = nullptr;
  Star* star = nullptr;
  Object* rewardTextObject = nullptr;
  Button* buildDescBtn = nullptr;
  Label* seeRewardForBuild = nullptr;

  Object* rightDes = nullptr;  // Holds the two buttons.
  Button* buildBtn = nullptr;
  Label* buildMoney = nullptr;
  Button* ctrlBtn = nullptr;
  Object* alertToManage = nullptr;
  std::array<Label*, 2> btnNames{};  // Build and manage.

 private:
  REFERENCES(close, lockBuildName, lockNeedBuildName, open, icon, circle, devName, star,
             rewardTextObject, buildDescBtn, seeRewardForBuild, rightDes, buildBtn, buildMoney,
             ctrlBtn, alertToManage, btnNames);
};

}  // namespace tovalin
