/*
 * Carries out the screen effects that toy and decoration rows have in common. The functions keep
 * no state and change no levels, parts or flags; they act on the objects passed in, so the calling
 * tab must update and save its data itself.
 */
#include "game/progression/toys/ToyRows.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/progression/toys/ToyBlank.h"
#include "game/village/TotalManager.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/development/DevWindow.h"

namespace tovalin {

void SetShownPicture(ToyBlank& row, bool on, const Picture& show, const Picture& unshown) {
  row.isShowing->image->picture = on ? show : unshown;
}

void SetTabDots(bool on, Object& devAlert, Object& directoryAlert) {
  if (on) devAlert.SetActive(true);
  directoryAlert.SetActive(on);
}

void OpenLevelInfo(StringManager& sm, DevWindow& devWin, std::string_view nameKey,
                   const std::string& text) {
  devWin.SetInfoWin(sm.GetLang(nameKey), text);
  devWin.OpenInfo();
}

void CelebrateMade(Component& tab, TotalManager& tm, DevWindow& devWin, SoundClick& sc,
                   Vec2 where) {
  sc.ClickSound(AudioClipType::Motion_Make);
  tm.cam->FocusOn(where);
  tm.cam->FocusCancle(1);
  devWin.Close();
  Object& effect = devWin.makeToyDecoEffect->object();
  // The window holds one effect object, so it is moved to the new item before it is switched on.
  effect.SetWorldPosition(where);
  effect.SetActive(true);
  tab.StartRoutine(devWin.EffectOff(1));
}

}  // namespace tovalin
