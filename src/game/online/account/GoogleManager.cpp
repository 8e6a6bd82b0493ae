/*
 * Asks the games service to sign in and keeps the outcome, if the component still exists.
 */
#include "game/online/account/GoogleManager.h"

#include "platform/GamesSignIn.h"
#include "platform/Platform.h"

namespace tovalin {

void GoogleManager::InitGPGSWithNoAsk() {
  platform().gamesSignIn.Authenticate([self = Handle(this)](bool signedIn) {
    if (self) self->ProcessAuthentication(signedIn);
  });
}

}  // namespace tovalin
