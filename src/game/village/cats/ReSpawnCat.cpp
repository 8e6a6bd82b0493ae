/*
 * Rebuilds the village's cats from the saved records, one for each owned coat, and then the
 * special cats on the package list. Each is made, dressed if ordinary, placed and set idle before
 * it joins the line.
 */
#include "game/village/cats/ReSpawnCat.h"

#include "base/Random.h"
#include "game/coats/CatKind.h"
#include "game/coats/Coat.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/shop/PackageManager.h"
#include "game/village/TotalManager.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/cats/CatDataManager.h"
#include "game/village/cats/SpawnCat.h"
#include "game/village/squares/SquareRoute.h"

namespace tovalin {

void ReSpawnCat::RespawnCat() {
  for (int kind = 0; kind < std::ssize(cdm->catData); ++kind) {
    for (int coat = 0; coat < std::ssize(cdm->catData[kind].catSkinList); ++coat) {
      CatRemake(kind, coat);
    }
  }
  for (const int kind : pm->catList) CatRemake(kind, -1);
}

void ReSpawnCat::CatRemake(int num, int skinNum) {
  CatCtrl& cat = spCat->Make(num);
  // A special cat's negative kind cannot index `catData`, so it skips the coat and its `skinNum`
  // of -1 goes unused.
  if (IsOrdinaryKind(num)) {
    const bool rare = cdm->catData[num].catSkinList[skinNum].rare;
    spCat->Dress(cat, GetSkin(cat.anim->rig(), num, skinNum), skinNum, rare);
  }
  Place(cat);
  cat.ReSpawn();
  tm->JoinLine(&cat);
  tm->catList.push_back(&cat);
}

SkinRef ReSpawnCat::GetSkin(const Rig& rig, int kind, int skinNum) const {
  const SkinData& coat = cdm->catData[kind].catSkinList[skinNum];
  return ComposeCoat(rig, kind, coat.rare, coat.skinNum);
}

void ReSpawnCat::Place(CatCtrl& cat) const {
  cat.aroundBound = spCat->aroundBound;
  // With fewer facilities, the cat keeps the spawner's bounds and the square it was made with.
  if (gsl->data.devCnt >= facility::kMassage) {
    cat.squareNum = random().Range(kHomeSquare, kUpperSquare + 1);
    cat.aroundBound = sr->GetAroundBound(cat.squareNum);
  }
  cat.PlaceAt(random().PointIn(cat.aroundBound));
}

}  // namespace tovalin
