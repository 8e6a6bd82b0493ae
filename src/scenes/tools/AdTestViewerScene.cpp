/*
 * Sets up a page where buttons drive an `AdTestViewer`, which is linked to the ad adapter on the
 * same page and writes to a scrolling log.
 */
#include <string>

#include "engine/Scene.h"
#include "game/devtools/AdTestViewer.h"
#include "game/online/ads/MediationAdManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/tools/ToolPage.h"
#include "scenes/tools/Tools.h"

namespace tovalin {

// The ad adapter in its test mode, with no controller: nothing starts until Init is pressed.
void BuildAdTestViewerScene(Scene& scene) {
  const Panel page = ToolPage(scene, "ad-test", "Ads");
  auto& adapter = page.Add<MediationAdManager>();
  adapter.isTest = true;
  auto& viewer = page.Add<AdTestViewer>();
  adapter.testViewer = &viewer;

  const Panel controls = page.Row();
  // `viewer` is a reference, so the handlers refer to the component itself and outlive this
  // function.
  viewer.initImg = ToolButton(
      controls, "init", "Init", [&viewer] { viewer.InitAd(); }, Tone::Confirm);
  ToolButton(
      controls, "delete", "Delete log", [&viewer] { viewer.DeleteLog(); }, Tone::Close);
  // Half as many columns as slots, which makes two rows when the count is even.
  const Panel slots = page.Grid(AdTestViewer::kSlots / 2, 16);
  for (int slot = 0; slot < AdTestViewer::kSlots; ++slot) {
    ToolButton(slots, "load-" + std::to_string(slot), "Load " + std::to_string(slot),
               [&viewer, slot] { viewer.LoadAd(slot); });
  }
  // The height applies to the frame; a longer log scrolls inside it.
  const auto log = page.List("log").Size(kFill, 820);
  viewer.logText = log.Paragraph(Text::Small).Left();
}

}  // namespace tovalin
