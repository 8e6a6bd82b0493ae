/*
 * Builds a page with one button that asks the NetworkAdTest component for a rewarded video, and a
 * card whose small paragraph the component gets as its log.
 */
#include "engine/Scene.h"
#include "game/devtools/NetworkAdTest.h"
#include "scenes/tools/ToolPage.h"
#include "scenes/tools/Tools.h"

namespace tovalin {

void BuildNetworkAdTestScene(Scene& scene) {
  const Panel page = ToolPage(scene, "network-ad-test", "Ad network");
  auto& test = page.Add<NetworkAdTest>();
  ToolButton(
      page, "load", "Load video", [&test] { test.LoadRewardedVideo(); }, Tone::Confirm);
  const auto log = page.Card().Size(kFill, 320).Pad(24);
  test.logText = log.Paragraph(Text::Small).Left();
}

}  // namespace tovalin
