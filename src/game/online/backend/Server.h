#pragma once

#include <string>

#include "engine/Component.h"

namespace tovalin {

struct GameData;

// The client of the game's backend.
class Server : public Component {
 public:
  static Server* Instance();
  void SaveGameData(const std::string& uid, const GameData& data);
  void GetUserDataDB(const std::string& uid, std::function<void()> callback);
};

}  // namespace tovalin
