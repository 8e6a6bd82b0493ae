#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "game/online/account/Authentication.h"
#include "game/online/account/User.h"
#include "platform/GamesSignIn.h"

namespace tovalin {

class GameSaveLoad;
struct PushMessage;

// Signs the player in to their account: as the games-service player when there is one, else
// anonymously, and links an anonymous account to the player when it can. It decides whether the
// cloud record must be loaded, and loads it once signed in. A sign-in that fails is not shown.
class Login : public Component {
 public:
  // Starts the sign-in again, unless the switches keep the run signed out.
  void TryToAuth();
  // Each completes a sign-in: as the games-service player, with a fresh code that the service is
  // asked for first, or anonymously.
  void LoginUserByGooglePlay();
  void LoginUserByAnony();
  // Signed in once at least, as a user with an id.
  bool IsInitialized() const;

  void SetAfterLoginAuth(const AuthUser& signedIn, User::userLoginData::LoginType loginType);
  // Follows the sign-in service's current account.
  void AuthStateChanged();
  bool signedIn = false;  // Whether the last change left an account signed in.

  // The push messages are only logged; the token never is.
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);

  // Nothing in the game calls these.
  void SignOut();
  void TestInit();
  void UserDelete();

  // Registers the signed-in account's user and goods records with the backend, as the pending
  // kind of sign-in; the user store takes each once the backend has had it. Nothing in the game
  // starts it.
  void loginDataSave(User::userLoginData::LoginType loginType);
  void userDataTempSave(User::userLoginData::LoginType loginType, std::string email,
                        std::string pw);
  void userDataInit();
  // The record that a registration sends now.
  User::userLoginData NewUserRecord() const;

  GameSaveLoad* gsl = nullptr;

 private:
  REFERENCES(gsl);

  void OnCreate() override;
  void OnStart() override;

  Routine AuthServiceSignIn(bool internetConnected);
  Routine Co_LoginUserByGooglePlay(std::optional<AuthCredential> credential);
  // Then links the player, when there is one, to the anonymous account.
  Routine Co_LoginUserByAnony();
  // On a refusal the player has an account of their own, and is signed in to that instead.
  Routine Co_LinkWithCredentialAsync(std::optional<AuthCredential> credential,
                                     std::string uidAnony);
  void AskForCredential(std::function<void(std::optional<AuthCredential>)> then);

  std::unique_ptr<Authentication> auth;
  std::optional<AuthUser> user;
  RoutineHandle co;
  bool login = false;
  User::userLoginData::LoginType tempLoginType = User::userLoginData::LoginType::None;
  std::string tempemail;
  std::string temppw;
};

}  // namespace tovalin
