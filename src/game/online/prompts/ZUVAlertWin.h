#pragma once

#include <functional>
#include <string_view>

#include "engine/Component.h"

namespace tovalin {

class Button;
class Label;
class Object;

// The two-button window of the boot scene. It speaks the system's language with texts of its own,
// since the game's text table is not loaded yet when it shows.
class ZUVAlertWin : public Component {
 public:
  struct UpdateTexts {
    std::string_view message;
    std::string_view ok;
    std::string_view cancel;
  };
  // By the system's language code; English for a language it does not speak.
  static const UpdateTexts& UpdateTextsFor(std::string_view language);

  // Asks the player to update: `okAct` goes to the store, `cancelAct` leaves the game.
  void SetUpdateAlertWin(std::function<void()> okAct, std::function<void()> cancelAct);
  void SetAlertWin(std::string_view alertDesc, std::string_view ok, std::string_view cancel,
                   std::function<void()> okAct, std::function<void()> cancelAct);
  void SetAlertWinOnOff(bool onOff);

  Object* bgImg = nullptr;
  Object* winImg = nullptr;
  Label* alertDescText = nullptr;
  Label* okBtnText = nullptr;
  Label* cancelBtnText = nullptr;
  Button* okBtn = nullptr;
  Button* cancelBtn = nullptr;

 private:
  REFERENCES(bgImg, winImg, alertDescText, okBtnText, cancelBtnText, okBtn, cancelBtn);
};

}  // namespace tovalin
