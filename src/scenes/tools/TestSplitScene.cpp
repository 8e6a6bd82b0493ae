/*
 * Builds a page that hands the setting switches.latestVersion to a TestSplit component, shows that
 * same text, and gives the component a heading label as its text.
 */
#include "engine/Scene.h"
#include "game/devtools/EmptyTests.h"
#include "game/devtools/TestSplit.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "scenes/tools/ToolPage.h"
#include "scenes/tools/Tools.h"

namespace tovalin {

// Splits the build's data version and checks its first number.
void BuildTestSplitScene(Scene& scene) {
  const Panel page = ToolPage(scene, "split-test", "Version split");
  auto& split = page.Add<TestSplit>();
  split.examined = Component::platform().settings.Text("switches.latestVersion");
  page.Label(Text::Quiet).Shows("Data version " + split.examined);
  split.text = page.Label(Text::Heading);
  // These two get no values or labels from the page.
  page.Add<SetTextTest>();
  page.Add<LoadingTest>();
}

}  // namespace tovalin
