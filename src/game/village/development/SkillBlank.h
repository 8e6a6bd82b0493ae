#pragma once

#include "engine/Component.h"

namespace tovalin {

class Button;
class Image;
class Label;

// The row of one upgrade track in the facility window. A row has only the labels that its track
// needs: a level has a cost, a grade and a star have a requirement, and a star has no number.
class SkillBlank : public Component {
 public:
  Image* icon = nullptr;
  Label* skillName = nullptr;
  Label* skillLevel = nullptr;
  Label* skillDecTitle = nullptr;  // What the next step brings.
  Label* skillDecDesc = nullptr;
  Label* skillLimitTextTitle = nullptr;  // What it waits for.
  Label* skillLimitTextDesc = nullptr;
  Label* skillNeedMoneyTitle = nullptr;  // What it costs.
  Label* skillNeedMoney = nullptr;
  Button* levelUpBtn = nullptr;
  Object* finished = nullptr;  // In the button's place once the track is at its end.

 private:
  REFERENCES(icon, skillName, skillDecTitle, skillDecDesc, levelUpBtn, finished);
};

}  // namespace tovalin
