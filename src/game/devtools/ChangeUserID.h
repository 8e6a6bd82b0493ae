#pragma once

#include <string>

#include "engine/Component.h"

namespace tovalin {

class Label;

// Asks the backend, the moment it is made, to move an account from one address to another, and
// shows the outcome: "변경완료" when it moved, "변경오류" when it did not, and "Error" when the
// request failed or was refused. It sends nothing unless all three texts are set, and changes
// nothing of the player's own record.
class ChangeUserID : public Component {
 public:
  void UserChange();
  void userChange(const std::string& email, const std::string& email2, const std::string& uid);

  Label* text = nullptr;

 private:
  REFERENCES(text);

  void OnCreate() override { UserChange(); }
};

}  // namespace tovalin
