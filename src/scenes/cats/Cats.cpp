/*
 * Puts cats on objects: it fetches the kind's rig, picks a coat and starts a looping motion. Rigs
 * are built on first use and then shared through the Runtime, with one set of motions copied into
 * each.
 */
#include "scenes/cats/Cats.h"

#include <map>

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "game/coats/CatKind.h"
#include "game/coats/Coat.h"
#include "scenes/cats/Breeds.h"
#include "scenes/cats/CatAnatomy.h"

namespace tovalin {
namespace {

struct CatRigs {
  std::vector<Motion> motions = cats::CatMotions();
  std::map<std::string_view, Rig> byTemplate;
  // Apart from the game's own numbers, so that showing a cat changes nothing that happens.
  Random phases{0};
};

CatRigs& Rigs() { return Runtime::Current().Shared<CatRigs>(); }

SkinRef CoatOf(const Rig& rig, CatLook look) {
  // Special cats have one fixed coat, so `coat` and `rare` are ignored for them.
  if (!IsOrdinaryKind(look.kind)) return rig.SkinNamed(kSpecialCoat);
  Random random(look.coat);
  CoatNumbers numbers{};
  RollCoat(look.kind, look.rare, random, numbers);
  return ComposeCoat(rig, look.kind, look.rare, numbers);
}

}  // namespace

const Rig& CatRig(int kind) {
  CatRigs& rigs = Rigs();
  // References into a std::map stay valid as it grows, so skeletons can keep pointing at a rig.
  // The key is only a view, so the path's text has to last as long.
  Rig& rig = rigs.byTemplate[CatTemplatePath(kind)];
  if (rig.bones.empty()) {
    rig = cats::DressedRig(kind);
    rig.motions = rigs.motions;
  }
  return rig;
}

Skeleton& AddCat(Object& object, CatLook look, std::string_view motion) {
  auto& cat = object.Add<Skeleton>(&CatRig(look.kind));
  cat.phase = Rigs().phases.Value();
  cat.SetSkin(CoatOf(cat.rig(), look));
  cat.Play(Track::Body, motion, Loop::Yes);
  return cat;
}

Skeleton& AddWindowCat(Object& object, CatLook look, float height, std::string_view motion) {
  Skeleton& cat = AddCat(object, look, motion);
  // A height of 66 gives 2 rig pixels for each canvas unit.
  cat.pixelsPerUnit = cats::kStandingHeight / height;
  cat.timeBase = TimeBase::Real;
  return cat;
}

}  // namespace tovalin
