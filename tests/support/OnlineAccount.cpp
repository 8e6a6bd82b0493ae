#include "support/OnlineAccount.h"

#include "base/Json.h"
#include "desktop/Services.h"
#include "game/online/account/User.h"
#include "game/online/backend/Server.h"
#include "support/TestGame.h"

namespace tovalin {

std::string SignInToNewAccount(TestGame& game) {
  game.Wait(2);  // For the games service.
  const auto call = game.platform().http.Send(
      {.method = HttpRequest::Method::Post,
       .url = game.platform().settings.Text("backend.url") + "/auth1/anonymous"});
  game.services().http.Settle(5);
  const Json account = Json::Parse(call->result.text).value();
  std::string uid = *account.Find("uid")->As<std::string>();
  Server::SetToken(*account.Find("token")->As<std::string>());
  User::Instance().mainUser = User::userLoginData{.uid = uid, .email = "Anony"};
  return uid;
}

}  // namespace tovalin
