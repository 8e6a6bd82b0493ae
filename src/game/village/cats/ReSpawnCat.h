#pragma once

#include "engine/Component.h"
#include "engine/skeleton/Skin.h"

namespace tovalin {

class CatCtrl;
class CatDataManager;
class GameSaveLoad;
class PackageManager;
class SpawnCat;
class SquareRoute;
class TotalManager;
struct Rig;

// Puts every cat that the player owns back into the village and its waiting line, at the start.
class ReSpawnCat : public Component {
 public:
  void RespawnCat();
  // One cat of kind `num` in its owned coat `skinNum`, which is -1 for a special cat.
  void CatRemake(int num, int skinNum);
  // Composes an owned coat from its stored numbers.
  SkinRef GetSkin(const Rig& rig, int kind, int skinNum) const;

  PackageManager* pm = nullptr;
  SquareRoute* sr = nullptr;
  TotalManager* tm = nullptr;
  SpawnCat* spCat = nullptr;
  CatDataManager* cdm = nullptr;
  GameSaveLoad* gsl = nullptr;

 private:
  void OnStart() override { RespawnCat(); }

  void Place(CatCtrl& cat) const;

  REFERENCES(pm, sr, tm, spCat, cdm, gsl);
};

}  // namespace tovalin
