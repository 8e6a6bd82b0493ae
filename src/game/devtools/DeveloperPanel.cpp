/*
 * Wires the opening and closing buttons, and switches background and window together so neither
 * shows alone.
 */
#include "game/devtools/DeveloperPanel.h"

#include "engine/ui/Button.h"

namespace tovalin {

void DeveloperPanel::OnCreate() {
  open->onClick.Add([this] { Open(); });
  x->onClick.Add([this] { Close(); });
}

void DeveloperPanel::Show(bool shown) {
  bg->SetActive(shown);
  win->SetActive(shown);
}

}  // namespace tovalin
