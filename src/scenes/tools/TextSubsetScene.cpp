/*
 * Builds a page that names the files a TextSubset component reads and writes, taking both names
 * from the component's own fields, and gives it a paragraph as its status.
 */
#include "engine/Scene.h"
#include "game/devtools/TextSubset.h"
#include "scenes/tools/ToolPage.h"
#include "scenes/tools/Tools.h"

namespace tovalin {

void BuildTextSubsetScene(Scene& scene) {
  const Panel page = ToolPage(scene, "text-subset", "Font subset");
  auto& subset = page.Add<TextSubset>();
  page.Paragraph(Text::Quiet)
      .Shows("On opening, the characters of files/" + subset.subsettedFileName +
             ".txt in the data folder are written once each to files/" + subset.fileName +
             "_<date and time>.txt.");
  subset.status = page.Paragraph().Named("outcome");
}

}  // namespace tovalin
