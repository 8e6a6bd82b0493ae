/*
 * Sends test requests to the backend through one private Send, which gives each result first to
 * onAnswer and then to the request's own reply. The callbacks of the public methods run only on
 * success, so a failure shows only through onAnswer. The state behind Instance belongs to the
 * runtime: creating an instance clears its shutdown flag, and destroying one or quitting sets it.
 */
#include "game/devtools/ServerTest.h"

#include <mutex>

#include "base/Record.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "game/online/account/User.h"
#include "game/online/backend/BackendCall.h"

namespace tovalin {
namespace {

struct Shared {
  std::mutex lock;
  Handle<ServerTest> instance;
  bool shuttingDown = false;
};

Shared& State() { return Component::runtime().Shared<Shared>(); }

}  // namespace

ServerTest* ServerTest::Instance() {
  Shared& state = State();
  // Without this test, a late call during shutdown would make a new holder object among the
  // survivors.
  if (state.shuttingDown) return nullptr;
  const std::lock_guard held(state.lock);
  if (!state.instance) {
    // An instance provided by the scene is preferred, so that no second one is made beside it.
    if (ServerTest* found = scene().Provided<ServerTest>()) {
      state.instance = found;
    } else {
      Object& holder = runtime().scenes().survivors().AddChild("ServerManager");
      state.instance = &holder.Add<ServerTest>();
    }
  }
  return state.instance.get();
}

void ServerTest::OnCreate() {
  haveToLoad = false;
  // Clears what an earlier instance set when it was destroyed; otherwise Instance would keep
  // returning null.
  State().shuttingDown = false;
  object().SurviveSceneLoads();
}

void ServerTest::OnDestroy() { State().shuttingDown = true; }
void ServerTest::OnQuit() { State().shuttingDown = true; }

void ServerTest::Send(HttpRequest::Method method, const std::string& path, std::string body,
                      std::string contentType, Reply reply) {
  BackendCall::Send(*this, method, path, std::move(body), std::move(contentType),
                    [this, path, reply = std::move(reply)](const HttpResult& result) {
                      if (onAnswer) onAnswer(path, result);
                      if (reply) reply(result);
                    });
}

void ServerTest::Get() { Send(HttpRequest::Method::Get, "chat?test=asd", {}, {}); }

void ServerTest::Post() {
  Send(HttpRequest::Method::Post, "chatpost", HttpClient::Form({{"test", "myPostTest"}}),
       BackendCall::kForm);
}

void ServerTest::GetUserDataDB(const std::string& uid, std::function<void()> callback) {
  // The uid becomes part of the query, where an unescaped "&" would start another parameter.
  Send(HttpRequest::Method::Get, "userDataReturn?uid=" + HttpClient::Escape(uid), {}, {},
       [callback = std::move(callback)](const HttpResult& result) {
         if (BackendCall::Failed(result)) return;
         std::optional<User::userLoginData> record = FromJson<User::userLoginData>(result.text);
         // A failed request or a text that does not parse leaves the earlier mainUser in place and
         // calls nothing back.
         if (!record) return;
         User::Instance().mainUser = std::move(record);
         // Called after the assignment, so the callback can already read the new record.
         if (callback) callback();
       });
}

void ServerTest::NewUserJsonDBSave(const std::string& json, std::function<void()> callback) {
  Send(HttpRequest::Method::Post, "newUserCreate", json, BackendCall::kJson,
       [callback = std::move(callback)](const HttpResult& result) {
         if (!BackendCall::Failed(result) && callback) callback();
       });
}

void ServerTest::NewUserInventoryJsonDBSave(const std::string& json,
                                            std::function<void()> callback) {
  Send(HttpRequest::Method::Post, "newUserInvenCreate", json, BackendCall::kJson,
       [callback = std::move(callback)](const HttpResult& result) {
         if (!BackendCall::Failed(result) && callback) callback();
       });
}

void ServerTest::TestInit(const std::string& uid) {
  Send(HttpRequest::Method::Post, "testinit", HttpClient::Form({{"uid", uid}}), BackendCall::kForm);
}

}  // namespace tovalin
