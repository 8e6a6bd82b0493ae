#pragma once

#include "engine/Component.h"

namespace tovalin {

// Signs the player in to the games service while the game boots.
class GoogleManager : public Component {
 public:
  enum class SignInStatus { Success, InternalError, Canceled };

  void InitGPGSWithNoAsk();
  void ProcessAuthentication(bool isLogin) { gpgsLog = isLogin ? 1 : -1; }
  void ProcessAuthentication(SignInStatus status) {
    ProcessAuthentication(status == SignInStatus::Success);
  }

  int gpgsLog = 0;  // 0 while pending, 1 when signed in, -1 when that failed.

 private:
  void OnStart() override { InitGPGSWithNoAsk(); }
};

}  // namespace tovalin
