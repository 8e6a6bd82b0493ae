#pragma once

#include <array>

#include "engine/Component.h"
#include "game/coats/CatKind.h"
#include "game/coats/Coat.h"

namespace tovalin {

class CatWindow;
class Skeleton;

// The coat on offer for each kind. It keeps the offer's three homes in step: the kind's record, the
// spawner and the preview in the invitation window.
class CatWindowPreview : public Component {
 public:
  // New offers for every kind, saved; and for one kind, which the caller saves.
  void SetRandomCatPreview();
  void SetRandomCatPreview(int i);
  // Shows the stored offers again, drawing nothing.
  void SetRandomCatPreviewWithData();

  // Rolls a rare coat: only to be shown, or as the kind's offer. None for a kind without coats.
  SkinRef GetRareCatSkin(int i, bool isShow);

  CatWindow* catWin = nullptr;
  std::array<Skeleton*, kCatKindCount> catRandomPreview{};
  std::array<bool, kCatKindCount> rareCatList{};  // How the last roll of this run came out.
  CoatNumbers skinShowNum{};                      // Of the last coat that was only shown.

 private:
  REFERENCES(catWin, catRandomPreview);

  bool RollRarity(int kind) const;
  SkinRef RollOffer(int kind, bool rare);
  SkinRef HandToSpawner(int kind);
  void Show(int kind, SkinRef coat);
};

}  // namespace tovalin
