/*
 * Sets up a page that describes the account change and hands `ChangeUserID` the label for its
 * result.
 */
#include "engine/Scene.h"
#include "game/devtools/ChangeUserID.h"
#include "scenes/tools/ToolPage.h"
#include "scenes/tools/Tools.h"

namespace tovalin {

// Sends its one request as it opens.
void BuildChangeUserIDScene(Scene& scene) {
  const Panel page = ToolPage(scene, "change-user", "Account change");
  page.Paragraph(Text::Quiet)
      .Shows("Moves the account \"uid\" from the address \"email\" to \"~\".");
  // This text stands until the component replaces it.
  const auto result = page.Label(Text::Heading).Named("result").Shows("Sending...");
  page.Add<ChangeUserID>().text = result;
}

}  // namespace tovalin
