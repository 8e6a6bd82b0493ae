/*
 * Sets up a page with a note and one button, which passes each click to the `AndroidAarTest`
 * component on the page; building the page shows no toast.
 */
#include "engine/Scene.h"
#include "game/devtools/AndroidAarTest.h"
#include "scenes/tools/ToolPage.h"
#include "scenes/tools/Tools.h"

namespace tovalin {

void BuildAndroidAarTestScene(Scene& scene) {
  const Panel page = ToolPage(scene, "android-toast", "Android toast");
  page.Paragraph(Text::Quiet)
      .Shows(
          "Shows a native toast saying \"test\" on Android; elsewhere "
          "there is no activity and nothing happens.");
  auto& test = page.Add<AndroidAarTest>();
  ToolButton(page, "toast", "Toast", [&test] { test.ClickToast(); });
}

}  // namespace tovalin
