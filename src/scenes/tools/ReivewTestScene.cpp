/*
 * Builds a page with two buttons in a row, both calling the same ReivewTest component: one opens
 * the store page, the other asks for a review.
 */
#include "engine/Scene.h"
#include "game/devtools/ReivewTest.h"
#include "scenes/tools/ToolPage.h"
#include "scenes/tools/Tools.h"

namespace tovalin {

void BuildReivewTestScene(Scene& scene) {
  const Panel page = ToolPage(scene, "review-test", "Store page");
  auto& test = page.Add<ReivewTest>();
  const Panel row = page.Row();
  ToolButton(row, "store", "Store page", [&test] { test.OpenGooglePlayStore(); });
  ToolButton(
      row, "review", "Review", [&test] { test.AskReview(); }, Tone::Plain);
}

}  // namespace tovalin
