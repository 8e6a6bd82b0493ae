/*
 * Turns what the screen shows into a PNG file and hands it to the share sheet. The routine clears
 * the view first and waits for the end of the frame, because the functions under it read whatever
 * the screen holds at that moment. A failed step travels up as an empty optional and ends as a
 * toast.
 */
#include "game/progression/capture/Screenshot.h"

#include "base/Format.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "game/foundation/interface/ZUVToastManager.h"
#include "game/foundation/text/StringManager.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

// Day, month, year, then the time, padded with zeros, so 9:05:07 ends the name as 09-05-07.png.
// Two shots within one second get the same name.
std::string FileName(CivilTime t) {
  return Format("Screenshot{0:00}-{1:00}-{2:0000}-{3:00}-{4:00}-{5:00}.png", t.day, t.month, t.year,
                t.hour, t.minute, t.second);
}

}  // namespace

std::optional<std::string> SaveScreen() {
  Platform& device = Component::platform();
  const std::optional<std::string> png = device.graphics.EncodePng(device.graphics.ReadScreen());
  if (!png) return std::nullopt;
  return device.sharing.WriteTemporary(FileName(device.clock.LocalNow().Civil()), *png);
}

std::optional<Sharing::Receipt> ShareScreen() {
  const std::optional<std::string> path = SaveScreen();
  return path ? Component::platform().sharing.Share(*path) : std::nullopt;
}

Routine ShareScreenWithout(Object* controls, StringManager* texts, const Object* toastAt) {
  Component::clock().timeScale = 0;
  controls->SetScale(0);
  ZUVToastManager::Dismiss();
  co_await EndOfFrame();

  const std::optional<Sharing::Receipt> receipt = ShareScreen();
  controls->SetScale(1);
  // Set to 1, not to what it was before, so a caller that had stopped the game finds it running.
  Component::clock().timeScale = 1;
  const Object& target = toastAt ? *toastAt : *controls;
  if (!receipt) {
    ZUVToastManager::Toast(texts->GetLang("ShareFailed"), target);
  } else if (!receipt->keptIn.empty()) {
    ZUVToastManager::Toast(Format(texts->GetLang("ShareKeptIn"), receipt->keptIn), target,
                           ZUVToastManager::kDone);
  }
}

}  // namespace tovalin
