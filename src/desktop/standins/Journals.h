#pragma once

#include "platform/Analytics.h"
#include "platform/Notifications.h"

namespace tovalin {

class Disk;
class SystemClock;

// Stands in for the analytics service: each event is a line of JSON in a file, and goes no further.
class AnalyticsJournal : public Analytics {
 public:
  AnalyticsJournal(Disk& disk, std::string path, const SystemClock& clock)
      : disk_(disk), path_(std::move(path)), clock_(clock) {}

  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

 private:
  Disk& disk_;
  std::string path_;
  const SystemClock& clock_;
};

// Stands in for a phone's notifications: each request is a line of JSON in a file, and none is
// shown.
class NotificationJournal : public Notifications {
 public:
  NotificationJournal(Disk& disk, std::string path) : disk_(disk), path_(std::move(path)) {}

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification, std::string_view channelId) override;
  void CancelAll() override;

 private:
  Disk& disk_;
  std::string path_;
};

}  // namespace tovalin
