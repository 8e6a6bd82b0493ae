/*
 * Assembles the main scene by passing one `Scene` through a long row of builders, so that what one
 * leaves there is ready for the next. Progress and sound come first, then the village and its
 * facilities, then the interface and its windows.
 */
#include "scenes/MainScene.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "game/foundation/base/InterfaceTools.h"
#include "scenes/Progress.h"
#include "scenes/Sound.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/hud/Hud.h"
#include "scenes/tools/DeveloperPanel.h"
#include "scenes/tools/Tools.h"
#include "scenes/village/Village.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

void BuildMainScene(Scene& scene) {
  scene.resumesOnStart = true;
  // Needs a current `Runtime`, since the event system is taken from it while the scene is being
  // built.
  scene.Manager<DragThresholdCtrl>().eventSystem = &Runtime::Current().events();
  BuildProgress(scene);
  BuildSound(scene);
  BuildVillage(scene);
  BuildFacilities(scene);

  // The windows take their buttons from the main interface, so that comes first.
  BuildHud(scene);
  BuildFacilityWindow(scene);
  BuildFacilityList(scene);
  BuildNewFacilityWindow(scene);
  BuildFacilityEffects(scene);
  BuildCatWindows(scene);
  BuildToyPages(scene);
  BuildMissionWindow(scene);
  BuildLetters(scene);
  BuildAwayWindow(scene);
  BuildOutingWindow(scene);
  BuildShop(scene);
  BuildCollectionWindow(scene);
  BuildWallpaperMaker(scene);
  BuildCaptureControls(scene);
  BuildMailBox(scene);
  BuildOnline(scene);
  BuildLoadingOverlay(scene);
  BuildTutorialGuide(scene);
  BuildSettingsWindow(scene);
  BuildAlerts(scene);
  BuildDeveloperPanel(scene);
  // Last, as it gathers the ad buttons of every window.
  BuildAds(scene);
  // A new window with an ad button belongs above `BuildAds`, because anything built from here on
  // comes after the gathering.
  BuildVideoTools(scene);
}

}  // namespace tovalin
