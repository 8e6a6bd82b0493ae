/*
 * Sets up a page with a portrait to capture and two buttons, which call `ShareImg` and `SaveImg`
 * on one `CaptureShareTest`. The scene also gets its own toast.
 */
#include "engine/Scene.h"
#include "game/devtools/CaptureShareTest.h"
#include "scenes/kit/Kit.h"
#include "scenes/tools/ToolPage.h"
#include "scenes/tools/Tools.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

void BuildCaptureShareTestScene(Scene& scene) {
  const Panel page = ToolPage(scene, "capture-test", "Screenshot");
  // The disc is 240 pixels wide and the cat on it 240 * 0.74, about 178.
  page.Portrait("ui/cat-happy", 240);
  page.Paragraph(Text::Quiet)
      .Shows(
          "Share hands this screen to the share sheet; Save only keeps "
          "it in the temporary folder.");
  auto& test = page.Add<CaptureShareTest>();
  const Panel row = page.Row();
  ToolButton(
      row, "share", "Share", [&test] { test.ShareImg(); }, Tone::Confirm);
  ToolButton(row, "save", "Save", [&test] { test.SaveImg(); });
  BuildToast(scene);
}

}  // namespace tovalin
