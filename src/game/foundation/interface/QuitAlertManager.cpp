/*
 * Wires the two buttons of an alert, one to ask the runtime to quit and the other to hide the
 * alert again, and fills its labels with texts in the current language.
 */
#include "game/foundation/interface/QuitAlertManager.h"

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/interface/AlertViews.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"

namespace tovalin {

void QuitAlertManager::OnCreate() {
  alertOkCancel->ok->onClick.Add([] { runtime().RequestQuit(); });
  alertOkCancel->cancel->onClick.Add([this] { Show(false); });
}

void QuitAlertManager::QuitAlertOkCancel() { Show(true); }

void QuitAlertManager::Show(bool shown) {
  bg->SetActive(shown);
  alertOkCancel->SetActive(shown);
}

void QuitAlertManager::ChangeText() {
  // The keys stand in the order of `texts`, which has room for four labels, so another key needs a
  // larger array.
  for (int i = 0; const char* key : {"GameExit", "ExitDesc", "OK0", "Cancel0"}) {
    texts[i++]->SetText(gsl->stringManager->GetLang(key));
  }
}

}  // namespace tovalin
