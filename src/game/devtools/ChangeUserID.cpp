/*
 * Sends the three texts as a form and writes the outcome to the label when the answer arrives.
 * Failure is sorted out before the answer is read, so a reply of false and a failed request show
 * different texts.
 */
#include "game/devtools/ChangeUserID.h"

#include "engine/ui/Label.h"
#include "game/online/backend/BackendCall.h"
#include "game/online/backend/Server.h"

namespace tovalin {

void ChangeUserID::UserChange() { userChange("email", "~", "uid"); }

void ChangeUserID::userChange(const std::string& email, const std::string& email2,
                              const std::string& uid) {
  if (email.empty() || email2.empty() || uid.empty()) return;
  BackendCall::SendForm(*this, "userChange", {{"email", email}, {"email2", email2}, {"uid", uid}},
                        [this](const HttpResult& result) {
                          // A refusal carries no answer to read, and is a failure too.
                          if (BackendCall::FailedOrRefused(result)) {
                            text->SetText("Error");
                            return;
                          }
                          const std::optional<bool> changed = Server::ReadBoolean(result.text);
                          // An answer that cannot be read as true or false leaves the label as it
                          // was.
                          if (changed) text->SetText(*changed ? "변경완료" : "변경오류");
                        });
}

}  // namespace tovalin
