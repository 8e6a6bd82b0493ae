/*
 * Schedules local notifications on the single channel that is registered at creation. The senders
 * differ only in text, delay, colour and large icon; Send adds the shared title, the small icon
 * and the fire time. Pausing the game schedules a reminder, and resuming cancels everything,
 * including test notifications that are still waiting.
 */
#include "game/devtools/NotificationManager.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "game/foundation/money/LimitVal.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
// Channels run from 0 to 1, so 201.f / 255 gives about 0.788. The f matters: an integer division
// would give 0.
constexpr Color kAmber{1, 201.f / 255, 64.f / 255, 1};
constexpr Color kYellow{1, 235.f / 255, 4.f / 255, 1};
constexpr LimitVal kGift{329.12344f, 5};
constexpr double kLeavingSeconds = 15;

constexpr char kWaiting[] = "집사야 기다리고 있을께!";

// Only the start of the text is compared, so a name followed by a version, such as "Android 12",
// matches too.
bool IsAndroid(const Platform& platform) {
  return platform.device.Info().operatingSystem.starts_with("Android");
}

}  // namespace

void NotificationManager::OnCreate() {
  bg->color = iconColor;
  InitAndroidChannel();
}

void NotificationManager::InitAndroidChannel() {
  platform().notifications.RegisterChannel({.id = kChannelId,
                                            .name = "Default Channel",
                                            .importance = NotificationChannel::Importance::Default,
                                            .description = "Generic notifications"});
}

// The delay counts from the moment of this call, on the local clock. A caller that names no large
// icon passes an empty string.
void NotificationManager::Send(std::string text, double seconds, Color accent,
                               std::string largeIcon) {
  platform().notifications.Schedule({.title = kTitle,
                                     .text = std::move(text),
                                     .smallIcon = "push_icon",
                                     .largeIcon = std::move(largeIcon),
                                     .fireTime = clock().LocalNow() + TimeSpan::Seconds(seconds),
                                     .accent = accent},
                                    kChannelId);
}

void NotificationManager::SendAndroidPushWithReturnManager(bool newOne) {
  if (newOne) {
    Send(Format("고양이의 선물 {0} 코인. 바로 획득 가능!", kGift), 1, iconColor,
         "push_icon_large_gift");
  } else {
    Send(std::string(kWaiting) + "(1초)", 1, iconColor, "push_icon_large_sad");
  }
}

void NotificationManager::SendAndroidPush() { Send(std::string(kWaiting) + "(1초)", 1, kGrey); }

void NotificationManager::SendAndroidPush10() {
  Send(std::string(kWaiting) + "(10초)", 10, kAmber);
}

void NotificationManager::SendAndroidPush5() {
  // Send takes seconds, so the five minutes become 300.
  Send(std::string(kWaiting) + "(5분)", TimeSpan::Minutes(5).TotalSeconds(), kAmber);
}

void NotificationManager::SendAndroidPush(double sec) {
  Send(std::string(kWaiting) + "(" + ToText(sec) + " sec)", sec, kAmber);
}

// The back key leaves the game only on the phone, where the test scene has no other way out.
void NotificationManager::OnFrame() {
  // Home is tested before Back, so a frame in which both go down does nothing.
  if (!IsAndroid(platform()) || input().KeyDown(Key::Home) || !input().KeyDown(Key::Back)) return;
  // The reminder is handed over before the quit is requested, while the game is still running.
  Send(std::string(kWaiting) + "(뒤로가기-15)", kLeavingSeconds, kYellow);
  runtime().RequestQuit();
}

void NotificationManager::OnPause() {
  Send(std::string(kWaiting) + "(pause-15)", kLeavingSeconds, kYellow);
}

void NotificationManager::OnResume() { platform().notifications.CancelAll(); }

}  // namespace tovalin
