/*
 * Fills the closet's two labels with the current texts from the string manager.
 */
#include "game/coats/windows/CatClosetWin.h"

#include "engine/ui/Label.h"
#include "game/foundation/text/StringManager.h"

namespace tovalin {

void CatClosetWin::ChangeText() {
  texts[0]->SetText(sm->GetLang("Closet"));
  texts[1]->SetText(sm->GetLang("Developing"));
}

}  // namespace tovalin
