#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/Rect.h"
#include "engine/Component.h"
#include "engine/skeleton/Skin.h"

namespace tovalin {

class Animator;
class CameraZoomMove;
class CatCtrl;
class CatDataManager;
class CatListWinManager;
class CatMadeCtrl;
class StringManager;

// Brings a newly adopted cat into the village, in the coat that was on offer, with a banner and a
// close-up.
class SpawnCat : public Component {
 public:
  using PartNumbers = std::array<int, 10>;

  // The one coat of a special cat.
  static constexpr std::string_view kSpecialCoat = "All";

  // The resource path of the template of a kind, from -3 to 13.
  static std::string_view TemplateOf(int kind);

  CatCtrl* Spawn(int num, bool withEffect = false);
  void EffectOff();

  // A cat of a kind in the village, facing right, as yet without a coat or a place.
  CatCtrl& Make(int kind) const;

  // The coat on offer for each kind, ready to wear and as numbers. The coat roll fills both.
  std::vector<SkinRef> randomSkin;
  std::vector<PartNumbers> skinNumData;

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
  void Announce(int kind);
  void Dress(CatCtrl& cat);

  REFERENCES(cmc, uiAnim, sm, cdm, cam, catGrid, parent, effect);
};

}  // namespace tovalin
