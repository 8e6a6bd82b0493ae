/*
 * Builds one centred card on the `Windows` layer and hands its title and paragraph to
 * `BannedUserEmailSend` as `texts[0]` and `texts[1]`, with no wording set here.
 */
#include "scenes/BannedScene.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "game/online/account/BannedUserEmailSend.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Theme.h"

namespace tovalin {

void BuildBannedScene(Scene& scene) {
  scene.camera().background = palette::kCream;
  const Panel screen = Kit(scene).Screen(Layer::Windows, "banned");
  const auto card = screen.Plate().Vertical().Pad(40).Gap(28).Width(860).At(kCenter);
  card.Icon("ui/notice", 140);
  auto& notice = scene.Manager<BannedUserEmailSend>();
  notice.texts[0] = card.Label(Text::Title);
  notice.texts[1] = card.Paragraph().FontSize(34);
  const auto mail = card.IconButton("mail", "ui/mail").Size(200, 120);
  // The handler holds the manager by reference, so the manager has to live as long as the button.
  mail->onClick.Add([&notice] { notice.OnClickEvent(); });
}

}  // namespace tovalin
