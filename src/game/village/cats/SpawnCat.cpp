/*
 * Stages the arrival of one cat: the interface animates away, the banner names the cat, and the
 * cat object is instantiated, dressed, placed and shown in close-up. Make dresses a special cat
 * itself, while Spawn dresses an ordinary one through DressInOffer; both go through Dress, which
 * also lists the cat. A delayed EffectOff plays the interface back in and ends the banner and the
 * effect.
 */
#include "game/village/cats/SpawnCat.h"

#include <string>

#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "game/coats/CatKind.h"
#include "game/coats/Coat.h"
#include "game/coats/windows/CatListWinManager.h"
#include "game/foundation/text/StringManager.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/cats/CatDataManager.h"
#include "game/village/cats/CatMadeCtrl.h"

namespace tovalin {
namespace {

constexpr float kEffectSeconds = 1;
constexpr float kCloseUpSeconds = 2;
constexpr int kCloseUpZoom = 10;

std::string NameKey(int kind) {
  return kind >= 0 ? "Cat" + std::to_string(kind)
                   : "SpeCatName" + std::to_string(SpecialIndex(kind));
}

}  // namespace

CatCtrl* SpawnCat::Spawn(int num) {
  uiAnim->Play("Hide");
  cmc->Made(sm->GetLang(NameKey(num)));
  effect->SetActive(true);

  CatCtrl& cat = Make(num);
  if (IsOrdinaryKind(num)) DressInOffer(cat);
  cat.PlaceAt(spawnPoint);
  cat.Spawn(outPos);

  After(kEffectSeconds, [this] { EffectOff(); });
  cam->FocusOn(WorldPosition(), kCloseUpZoom, /*uiOff=*/true);
  cam->FocusCancle(kCloseUpSeconds);
  return &cat;
}

void SpawnCat::EffectOff() {
  uiAnim->Play("Show");
  cmc->CloseAnim();
  effect->SetActive(false);
}

CatCtrl& SpawnCat::Make(int kind) const {
  const Template& build = runtime().scenes().FindTemplate(CatTemplatePath(kind));
  CatCtrl& cat = *Instantiate(build, *parent).Get<CatCtrl>();
  // Set before any dressing, because Dress and DressInOffer read the kind back from catCode.
  cat.catCode = kind;
  cat.FlipBody(true);
  if (!IsOrdinaryKind(kind)) Dress(cat, cat.anim->rig().SkinNamed(kSpecialCoat), -1, false);
  return cat;
}

void SpawnCat::Dress(CatCtrl& cat, const SkinRef& skin, int coatIndex, bool rare) const {
  cat.anim->SetSkin(skin);
  catGrid->AddCat(cat.catCode, coatIndex, rare, skin, &cat);
}

void SpawnCat::DressInOffer(CatCtrl& cat) const {
  const int kind = cat.catCode;
  CatData& record = cdm->catData[kind];
  const bool rare = record.catSkinSetted && record.catSkinSetted->rare;
  // The coat's index is the list's size before the push below: with two coats recorded, the new
  // one gets index 2. Taken after the push it would be 3.
  Dress(cat, randomSkin.at(kind), static_cast<int>(record.catSkinList.size()), rare);
  record.catSkinList.push_back({kind, skinNumData.at(kind), {}, rare});
}

}  // namespace tovalin
