#pragma once

#include <string>
#include "base/Color.h"
#include "engine/Component.h"

namespace tovalin {

class Image;

// A harness for the device's local notifications, for the controls of a test scene: each
// operation schedules one test notification a fixed time ahead. Leaving the game schedules one
// too, and coming back withdraws them all. The game's own reminder on leaving does not use it.
class NotificationManager : public Component {
 public:
  static constexpr char kChannelId[] = "channel_id";
  static constexpr char kTitle[] = "고양이가 당신을 기다리고 있어요.";

  void InitAndroidChannel();
  // With `newOne` the gift of 329.123E coins, else the sad cat.
  void SendAndroidPushWithReturnManager(bool newOne);
  void SendAndroidPush();
  void SendAndroidPush10();
  void SendAndroidPush5();
  void SendAndroidPush(double sec);

  Image* bg = nullptr;  // Tinted with `iconColor`.
  Color iconColor{1, 200.f / 255, 101.f / 255, 1};

 private:
  REFERENCES(bg);

  void OnCreate() override;
  void OnFrame() override;
  void OnPause() override;
  void OnResume() override;

  void Send(std::string text, double seconds, Color accent, std::string largeIcon = {});
};

}  // namespace tovalin
