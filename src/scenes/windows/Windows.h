#pragma once

namespace tovalin {

class Scene;

// The main scene's windows by topic, each with its managers and each in a file of its name.
void BuildFacilityWindow(Scene& scene);
void BuildFacilityList(Scene& scene);
void BuildNewFacilityWindow(Scene& scene);
void BuildFacilityEffects(Scene& scene);
void BuildCatWindows(Scene& scene);
void BuildToyPages(Scene& scene);
void BuildMissionWindow(Scene& scene);
void BuildLetters(Scene& scene);
void BuildAwayWindow(Scene& scene);
void BuildOutingWindow(Scene& scene);
void BuildShop(Scene& scene);
void BuildCollectionWindow(Scene& scene);
void BuildWallpaperMaker(Scene& scene);
// Only the toast, for a scene without the other alerts.
void BuildToast(Scene& scene);
void BuildCaptureControls(Scene& scene);
void BuildMailBox(Scene& scene);
void BuildAds(Scene& scene);
void BuildOnline(Scene& scene);
void BuildLoadingOverlay(Scene& scene);
void BuildTutorialGuide(Scene& scene);
void BuildSettingsWindow(Scene& scene);
void BuildAlerts(Scene& scene);

}  // namespace tovalin
