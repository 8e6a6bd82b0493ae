/*
 * Builds a cream page of buttons that ask the scene's NotificationManager for test pushes: five
 * with preset choices, and one that takes its delay from a text field. The manager also gets the
 * page's covering surface as its bg.
 */
#include "scenes/tools/NotificationTest.h"

#include "base/Parse.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/ui/TextField.h"
#include "game/devtools/NotificationManager.h"
#include "scenes/kit/Kit.h"

namespace tovalin {

void BuildNotificationTestScene(Scene& scene) {
  scene.camera().background = palette::kCream;
  const Panel screen = Kit(scene).Screen(Layer::Windows, "notifications");
  auto& notifications = scene.Manager<NotificationManager>();
  notifications.bg = screen.Surface("ui/card").Cover();

  const auto card = screen.Plate().Vertical().Pad(48).Gap(24).Width(860).At(kCenter);
  card.Label(Text::Title).Shows("Notifications");
  const auto button = [&card](std::string name, std::string_view caption, auto action) {
    const auto made = card.Button(std::move(name), Tone::Option).Size(kFill, 110);
    made.Shows(caption);
    made->onClick.Add(action);
  };
  // Click handlers run after this function has returned, so they copy a pointer to the manager;
  // only `button`, used during the build, may capture the local card by reference.
  NotificationManager* manager = &notifications;
  button("gift", "Gift in 1 s", [manager] { manager->SendAndroidPushWithReturnManager(true); });
  button("sad", "Sad cat in 1 s", [manager] { manager->SendAndroidPushWithReturnManager(false); });
  button("one-second", "In 1 s", [manager] { manager->SendAndroidPush(); });
  button("ten-seconds", "In 10 s", [manager] { manager->SendAndroidPush10(); });
  button("five-minutes", "In 5 min", [manager] { manager->SendAndroidPush5(); });

  const Panel row = card.Row(16);
  TextField* seconds = row.TextField("seconds").Width(kFill);
  seconds->SetText("0.5");
  const auto send = row.Button("send", Tone::Confirm).Size(300, 110).Shows("Send");
  send->onClick.Add([manager, seconds] {
    // Text that is no number, or a negative one, sends nothing; 0 passes, and the initial 0.5 goes
    // on as it stands.
    if (const auto count = ParseNumber<double>(seconds->text()); count && *count >= 0) {
      manager->SendAndroidPush(*count);
    }
  });
}

}  // namespace tovalin
