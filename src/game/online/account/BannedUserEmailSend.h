#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace tovalin {

class Label;

// The notice that an account has been banned, in the player's language, with a button that opens
// a mail to support carrying what an appeal needs.
class BannedUserEmailSend : public Component {
 public:
  struct Warning {
    std::string_view title;
    std::string_view message;
  };
  // By language number: the saved language when there is one, else the system's.
  static const Warning& WarningFor(int language);
  static int ShownLanguage();

  // The mail button's action.
  void OnClickEvent();
  static std::string MailBody();
  // Spaces come out as "%20", never as "+".
  static std::string EscapeURL(std::string_view url);

  std::array<Label*, 2> texts{};  // The title and the message.

 private:
  REFERENCES(texts);

  void OnStart() override;
};

}  // namespace tovalin
