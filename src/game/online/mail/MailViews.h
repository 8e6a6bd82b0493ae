#pragma once

#include "engine/Component.h"

namespace tovalin {

class Button;
class Label;
class Particles;

// The mailbox window, which the mailbox shows and hides.
class ZUVMailWin : public Component {
 public:
  Button* xBtn = nullptr;
  Object* bg = nullptr;
  Particles* openParticle = nullptr;  // Plays as the window opens.

 private:
  REFERENCES(xBtn, bg, openParticle);
};

// The waiting reward inside the mailbox window.
class ZUVRewardGetWin : public Component {
 public:
  Label* title = nullptr;
  Label* reward = nullptr;  // The gems.
  Label* descTitle = nullptr;
  Label* desc = nullptr;
  Label* btnText = nullptr;
  Button* rewardGetBtn = nullptr;

 private:
  REFERENCES(title, reward, descTitle, desc, btnText, rewardGetBtn);
};

}  // namespace tovalin
