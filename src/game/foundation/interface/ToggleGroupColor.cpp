#include "game/foundation/interface/ToggleGroupColor.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/sound/SoundClick.h"

namespace tovalin {

// Once only: a window may select a tab before it is first shown, and each button acts once a tap.
void ToggleGroupColor::Init() {
  if (std::exchange(isInited, true)) return;
  isOn.assign(toggles.size(), false);
  for (int tab = 0; tab < std::ssize(toggles); ++tab) {
    toggles[tab]->Get<Button>()->onClick.Add([this, tab] {
      sc->ClickSound(AudioClipType::Click_Toggle_Category);
      ColorChange(tab);
    });
  }
}

void ToggleGroupColor::ColorChange(int num) {
  Init();
  if (num < 0 || num >= std::ssize(toggles)) return;
  onToggleChanged.Raise(num);
  for (int tab = 0; tab < std::ssize(toggles); ++tab) {
    isOn[tab] = tab == num;
    windows[tab]->SetActive(isOn[tab]);
    toggles[tab]->Get<Image>()->color = isOn[tab] ? colorHighlight : colorNone;
  }
}

}  // namespace tovalin
