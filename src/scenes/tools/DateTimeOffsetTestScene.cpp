/*
 * Sets up a page with one label, which `DateTimeOffsetTest` receives as its `text`, and a button
 * that runs `Test` again.
 */
#include "engine/Scene.h"
#include "game/devtools/DateTimeOffsetTest.h"
#include "scenes/tools/ToolPage.h"
#include "scenes/tools/Tools.h"

namespace tovalin {

void BuildDateTimeOffsetTestScene(Scene& scene) {
  const Panel page = ToolPage(scene, "time-test", "Local time");
  auto& test = page.Add<DateTimeOffsetTest>();
  test.text = page.Label(Text::Heading);
  ToolButton(page, "again", "Again", [&test] { test.Test(); });
}

}  // namespace tovalin
