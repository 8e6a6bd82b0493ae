#include "support/OnlineAccount.h"

#include <gtest/gtest.h>

#include "base/Json.h"
#include "desktop/Services.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/account/Login.h"
#include "game/online/account/User.h"
#include "game/online/backend/Server.h"
#include "game/online/cloud/GameDataManager.h"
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

void AwaitSignIn(TestGame& game) {
  for (int i = 0; i < 600 && !game.Get<Login>().IsInitialized(); ++i) game.RunFrame();
  ASSERT_TRUE(game.Get<Login>().IsInitialized());
  game.Wait(1);
}

Uploaded UploadFromAnotherDevice(const LaunchOptions& options, std::string_view village) {
  TestGame device(options);
  AwaitSignIn(device);
  device.Do("restore fixtures/" + std::string(village));
  AwaitSignIn(device);
  device.Get<GameDataManager>().SaveDataToServer();
  device.Wait(0.5);
  return {.uid = User::Instance().mainUser.value().uid,
          .cats = device.Get<GameSaveLoad>().data.catCnt};
}

}  // namespace tovalin
