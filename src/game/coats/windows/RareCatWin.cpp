/*
 * Shows a sample of one kind's rare coat. Each opening asks the preview for a new roll that leaves
 * the offer alone, then shows that kind's picture and hides the others.
 */
#include "game/coats/windows/RareCatWin.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "game/coats/windows/CatWindow.h"
#include "game/coats/windows/CatWindowPreview.h"
#include "game/foundation/sound/SoundClick.h"

namespace tovalin {

void RareCatWin::OnCreate() {
  x->onClick.Add([this] { Close(); });
}

void RareCatWin::OpenRareCatWin(int catNum) {
  if (!IsOrdinaryKind(catNum)) return;
  win->SetActive(true);
  sc->ClickSound(AudioClipType::Click_Open_Window);
  catImgList[catNum]->SetSkin(cw->cwp->GetRareCatSkin(catNum, /*isShow=*/true));
  for (int kind = 0; kind < kCatKindCount; ++kind) catList[kind]->SetActive(kind == catNum);
  // Just one description shows: the first for coats that vary, the second for plain ones.
  desc[0]->SetActive(!HasPlainRareCoat(catNum));
  desc[1]->SetActive(HasPlainRareCoat(catNum));
}

void RareCatWin::Close() {
  win->SetActive(false);
  sc->ClickSound(AudioClipType::Click_Close_Window);
}

}  // namespace tovalin
