#pragma once

#include <optional>
#include "base/cloud/GameData.h"
#include "engine/Component.h"

namespace tovalin {

class GameSaveLoad;
class ZUVMailRewardDataManager;

// The only bridge between the live game and the cloud record.
class GameDataManager : public Component {
 public:
  // Uploads the progress, without waiting for an answer. Does nothing while signed out.
  void SaveDataToServer();

  // The progress as it is now; its `uid` is empty while signed out.
  GameData GetDataForSave();

  // Replaces all progress with a received record, saves it and restarts the main scene. A record
  // that is absent, or that the game could not run with, is refused whole and changes nothing.
  bool SettingDataLoaded(const std::optional<GameData>& data);

  void ChangeSceneForBannedUser();

  Object* loading = nullptr;  // The overlay of a restore, if one is shown; a refusal hides it.

  GameSaveLoad* gsl = nullptr;
  ZUVMailRewardDataManager* mmrdm = nullptr;

 private:
  REFERENCES(gsl, mmrdm);

  void SaveEverything();
};

}  // namespace tovalin
