#pragma once

#include <vector>

#include "base/Rect.h"
#include "engine/Component.h"
#include "engine/skeleton/Skin.h"
#include "game/village/cats/CatData.h"

namespace tovalin {

class Animator;
class CameraZoomMove;
class CatCtrl;
class CatDataManager;
class CatListWinManager;
class CatMadeCtrl;
class StringManager;

// Brings a newly adopted cat into the village, in the coat that was on offer, with a banner and a
// close-up of its own object.
class SpawnCat : public Component {
 public:
  CatCtrl* Spawn(int num);
  void EffectOff();

  // A cat of a kind, facing right, as yet without a place. A special cat comes dressed.
  CatCtrl& Make(int kind) const;
  // Gives a cat its coat and its entry in the list of the player's cats.
  void Dress(CatCtrl& cat, const SkinRef& skin, int coatIndex, bool rare) const;
  // The coat roll fills the offers itself, so there is nothing to set here.
  void SetSkin(int /*num*/, const SkinRef& /*randomSkinNum*/,
               const SkinData::Parts& /*skinNumData*/) {}

  // The coat on offer for each kind, ready to wear and as numbers. The coat roll fills both.
  std::vector<SkinRef> randomSkin;
  std::vector<SkinData::Parts> skinNumData;

  CatMadeCtrl* cmc = nullptr;
  Animator* uiAnim = nullptr;
  StringManager* sm = nullptr;
  CatDataManager* cdm = nullptr;
  CameraZoomMove* cam = nullptr;
  CatListWinManager* catGrid = nullptr;
  Object* parent = nullptr;  // Of every cat.
  Object* effect = nullptr;
  Vec2 spawnPoint;
  Vec2 outPos;       // Where a new cat lands.
  Rect aroundBound;  // Where the cats of a small village are found at the start.

 private:
  void DressInOffer(CatCtrl& cat) const;

  REFERENCES(cmc, uiAnim, sm, cdm, cam, catGrid, parent, effect);
};

}  // namespace tovalin
