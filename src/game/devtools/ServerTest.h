#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "platform/HttpClient.h"

namespace tovalin {

class Label;

// A reduced twin of the backend client for trying its test and user-record requests by hand. Each
// request is the client's own; none is a cloud save, a coupon, a ban check or an account change.
// No game code uses it.
class ServerTest : public Component {
 public:
  // The current instance: the scene's, or one made on an object that survives scene loads. None
  // once one has been destroyed or the game quits, until another is made.
  static ServerTest* Instance();

  void Get();
  void Post();
  // Replaces `User::mainUser` with the backend's record of `uid`, and then calls back.
  void GetUserDataDB(const std::string& uid, std::function<void()> callback);
  void NewUserJsonDBSave(const std::string& json, std::function<void()> callback);
  void NewUserInventoryJsonDBSave(const std::string& json, std::function<void()> callback);
  void TestInit(const std::string& uid);

  bool haveToLoad = false;
  Label* text = nullptr;  // Not written by the requests.

  // Hears of the end of every request, with its path, for a panel that shows them.
  std::function<void(std::string_view path, const HttpResult& result)> onAnswer;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnQuit() override;

  using Reply = std::function<void(const HttpResult&)>;
  void Send(HttpRequest::Method method, const std::string& path, std::string body,
            std::string contentType, Reply reply = {});
};

}  // namespace tovalin
