#pragma once

#include <array>

#include "engine/Component.h"
#include "game/progression/letters/LetterClick.h"

namespace tovalin {

class Button;
class Label;

// The window in which a letter is read. Its lists go by `LetterPanel`.
class LetterWindow : public Component {
 public:
  Button& ButtonOf(LetterPanel panel) const { return *getMoneyBtn[static_cast<int>(panel)]; }

  Object* bg = nullptr;
  Button* x = nullptr;
  std::array<Object*, kLetterCount> letterWinList{};
  std::array<Label*, kLetterCount> letterMoneyText{};
  std::array<Button*, kLetterCount> getMoneyBtn{};  // The ad letter's belongs to the ad manager.

 private:
  REFERENCES(bg, x, letterWinList, letterMoneyText, getMoneyBtn);
};

}  // namespace tovalin
