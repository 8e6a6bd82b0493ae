#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/DateTime.h"

namespace tovalin {

struct NotificationChannel {
  enum class Importance { Low = 2, Default = 3 };

  std::string id;
  std::string name;
  Importance importance = Importance::Default;
  std::string description;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;  // On the device's local clock.
  std::optional<Color> accent;
};

// Reminders that the device shows while the game is not running.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification, std::string_view channelId) = 0;

  // Withdraws every notification, waiting or shown.
  virtual void CancelAll() = 0;
};

}  // namespace tovalin
