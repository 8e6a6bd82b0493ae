#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "base/Fields.h"
#include "engine/Component.h"

namespace tovalin {

// The records that the backend keeps of a user.
struct userLoginData {
  enum class LoginType : int { None = 0, anony = 1, email = 2, google = 3, ios = 4 };

  std::string nickname;
  LoginType loginType = LoginType::None;
  std::string uid;    // The account id of every backend request.
  std::string email;  // The games-service id, or "Anony".
  std::string pw;     // Never filled.
  std::string deviceModel;
  std::string deviceName;
  int deviceType = 0;
  std::string deviceOS;
  std::uint64_t createDate = 0;

  FIELDS(nickname, loginType, uid, email, pw, deviceModel, deviceName, deviceType, deviceOS,
         createDate)
};

struct userGameData : userLoginData {};

struct userGoodsData {
  std::string uid;
  int coin = 0;
  std::vector<int> item;

  FIELDS(uid, coin, item)
};

// The signed-in user's backend records. It survives scene loads; the newest is the current one.
class User : public Component {
 public:
  // Defined outside the class, so that they are complete where the optionals below are made.
  using userLoginData = tovalin::userLoginData;
  using userGameData = tovalin::userGameData;
  using userGoodsData = tovalin::userGoodsData;

  // Made on first use when no scene has brought one.
  static User& Instance();

  bool IsSignedIn() const { return mainUser && !mainUser->uid.empty(); }

  // Replaces `mainUser` with the backend's record of `uid`, and then calls back.
  void GetUserData(const std::string& uid, std::function<void()> callback);

  std::optional<userLoginData> mainUser;  // None until the first completed sign-in.
  std::optional<userGoodsData> mainInventory;
  std::optional<userGameData> mainGameData;

 private:
  void OnCreate() override;
};

}  // namespace tovalin
