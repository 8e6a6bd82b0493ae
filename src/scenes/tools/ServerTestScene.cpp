/*
 * Builds a page whose buttons pass each click to one ServerTestPanel component. The panel sits on
 * the page, while the ServerTest it works with is the scene's manager.
 */
#include "engine/Scene.h"
#include "game/devtools/ServerTest.h"
#include "game/devtools/ServerTestPanel.h"
#include "scenes/tools/ToolPage.h"
#include "scenes/tools/Tools.h"

namespace tovalin {

void BuildServerTestScene(Scene& scene) {
  const Panel page = ToolPage(scene, "server-test", "Backend");
  auto& panel = page.Add<ServerTestPanel>();
  panel.server = &scene.Manager<ServerTest>();
  panel.account = page.Label(Text::Quiet);

  const Panel grid = page.Grid(3, 16);
  // The lambdas refer to the panel component itself, not to a local variable, so it has to live as
  // long as the buttons.
  ToolButton(
      grid, "sign-in", "Sign in", [&panel] { panel.SignIn(); }, Tone::Confirm);
  ToolButton(grid, "get", "GET chat", [&panel] { panel.Get(); });
  ToolButton(grid, "post", "POST chat", [&panel] { panel.Post(); });
  ToolButton(grid, "new-user", "New user", [&panel] { panel.NewUser(); });
  ToolButton(grid, "new-goods", "New goods", [&panel] { panel.NewInventory(); });
  ToolButton(grid, "user-record", "User record", [&panel] { panel.GetUserData(); });
  ToolButton(
      grid, "reset", "Reset", [&panel] { panel.TestInit(); }, Tone::Close);

  const auto log = page.Card().Size(kFill, 560).Pad(24);
  panel.log = log.Paragraph(Text::Small).Left().At(kTopLeft);
}

}  // namespace tovalin
