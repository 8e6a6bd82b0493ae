/*
 * Keeps one current User for the whole runtime, through a shared handle that Instance fills on
 * demand and OnCreate hands to the newest component.
 */
#include "game/online/account/User.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "game/online/backend/Server.h"

namespace tovalin {
namespace {

Handle<User>& Current() { return Component::runtime().Shared<Handle<User>>(); }

}  // namespace

User& User::Instance() {
  if (!Current()) {
    if (User* found = scene().Provided<User>()) {
      Current() = found;
    } else {
      Current() = &runtime().scenes().survivors().AddChild("ServerManager").Add<User>();
    }
  }
  return *Current();
}

void User::OnCreate() {
  if (Current() == this) return;
  // The older holder's whole object is destroyed, so its records go too, and references from
  // Instance must not be kept.
  if (Current()) Current()->object().Destroy();
  Current() = this;
  object().SurviveSceneLoads();
}

void User::GetUserData(const std::string& uid, std::function<void()> callback) {
  if (Server* server = Server::Instance()) server->GetUserDataDB(uid, std::move(callback));
}

}  // namespace tovalin
