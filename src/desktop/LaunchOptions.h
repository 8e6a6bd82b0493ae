#pragma once

#include <string>

namespace tovalin {

// What a start of the game can be told. An empty text stands for the default.
struct LaunchOptions {
  std::string dataDir;
  std::string picturesDir;  // Where shared pictures go; by default into the data folder.
  std::string scene;
  std::string backend;
  std::string settingsFile;  // Laid over the shipped settings,
  std::string settingsJson;  // and this over that.
  std::string language;
  std::string player;
};

}  // namespace tovalin
