/*
 * Draws the coat on offer for each kind and shows it. RollOffer stores the numbers in the kind's
 * record, HandToSpawner composes the coat from that record for the spawner, and Show puts it on
 * the preview. Stored offers skip the roll and go through the last two steps alone.
 */
#include "game/coats/windows/CatWindowPreview.h"

#include "base/Random.h"
#include "engine/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "game/coats/windows/CatAddBtn.h"
#include "game/coats/windows/CatWindow.h"
#include "game/village/cats/CatDataManager.h"
#include "game/village/cats/SpawnCat.h"

namespace tovalin {
namespace {

constexpr int kOffersPerRare = 100;

}  // namespace

void CatWindowPreview::SetRandomCatPreview() {
  for (int kind = 0; kind < kCatKindCount; ++kind) SetRandomCatPreview(kind);
  // Saves once, after all the kinds are drawn.
  catWin->cdm->SaveData();
}

void CatWindowPreview::SetRandomCatPreview(int i) {
  if (!IsOrdinaryKind(i)) return;
  rareCatList[i] = RollRarity(i);
  Show(i, RollOffer(i, rareCatList[i]));
}

void CatWindowPreview::SetRandomCatPreviewWithData() {
  for (int kind = 0; kind < kCatKindCount; ++kind) Show(kind, HandToSpawner(kind));
}

// A coat only for show uses `skinShowNum` and leaves the offer alone. The other path replaces the
// record and the spawner's coat, but not the preview.
SkinRef CatWindowPreview::GetRareCatSkin(int i, bool isShow) {
  if (!IsOrdinaryKind(i)) return nullptr;
  if (!isShow) return RollOffer(i, /*rare=*/true);
  RollCoat(i, /*rare=*/true, random(), skinShowNum);
  return ComposeCoat(catRandomPreview[i]->rig(), i, /*rare=*/true, skinShowNum);
}

// The last cat of a kind is always rare.
bool CatWindowPreview::RollRarity(int kind) const {
  // Otherwise one of the 100 equally likely numbers makes it rare.
  return catWin->CoatCount(kind) == kMaxCoatsPerKind - 1 || random().Range(0, kOffersPerRare) == 0;
}

SkinRef CatWindowPreview::RollOffer(int kind, bool rare) {
  SkinData offer{.catID = kind, .rare = rare};
  RollCoat(kind, rare, random(), offer.skinNum);
  catWin->cdm->catData.at(kind).catSkinSetted = offer;
  return HandToSpawner(kind);
}

SkinRef CatWindowPreview::HandToSpawner(int kind) {
  // Throws if the kind has no offer yet.
  const SkinData& offer = catWin->cdm->catData.at(kind).catSkinSetted.value();
  SpawnCat& spawner = *catWin->spawnCat;
  spawner.skinNumData.resize(kCatKindCount);
  // From the first call on the list is no longer empty, which CatWindow takes to mean that the
  // offers were handed over.
  spawner.randomSkin.resize(kCatKindCount);
  spawner.skinNumData[kind] = offer.skinNum;
  spawner.randomSkin[kind] =
      ComposeCoat(catRandomPreview[kind]->rig(), kind, offer.rare, offer.skinNum);
  return spawner.randomSkin[kind];
}

void CatWindowPreview::Show(int kind, SkinRef coat) {
  catRandomPreview[kind]->SetSkin(std::move(coat));
  // Needs a stored offer, which the callers ensure by composing `coat` from it first.
  catWin->catAddBtn[kind]->rare->SetActive(catWin->cdm->catData[kind].catSkinSetted->rare);
}

}  // namespace tovalin
