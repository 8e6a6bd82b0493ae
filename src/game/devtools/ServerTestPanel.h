#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace tovalin {

class Authentication;
class Label;
class ServerTest;

// The panel of the backend test scene. It signs in to an anonymous account of its own, kept apart
// from the game's, sends the test client's requests for that account, and lists how the latest of
// them ended.
class ServerTestPanel : public Component {
 public:
  static constexpr int kLines = 9;
  // Where the panel keeps the token of its account.
  static constexpr const char* kTokenKey = "serverTestToken";

  ServerTestPanel();
  ~ServerTestPanel() override;

  void SignIn() { StartRoutine(SignInAnonymously()); }
  void Get();
  void Post();
  void GetUserData();
  void NewUser();
  void NewInventory();
  void TestInit();

  Label* account = nullptr;
  Label* log = nullptr;
  ServerTest* server = nullptr;

  std::string uid;  // Empty until signed in; the requests are sent all the same.

 private:
  REFERENCES(account, log, server);

  void OnStart() override;
  Routine SignInAnonymously();
  void Write(const std::string& line);

  std::unique_ptr<Authentication> auth_;
  std::string lines_;
};

}  // namespace tovalin
