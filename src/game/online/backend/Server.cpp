#include "game/online/backend/Server.h"

#include "engine/Scene.h"

namespace tovalin {

// TODO: only the outline stands.

Server* Server::Instance() { return scene().Provided<Server>(); }

void Server::SaveGameData(const std::string& /*uid*/, const GameData& /*data*/) {}

void Server::GetUserDataDB(const std::string& /*uid*/, std::function<void()> /*callback*/) {}

}  // namespace tovalin
