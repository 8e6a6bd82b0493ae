/*
 * Appends each analytics event and notification request to a file as one line of JSON, in the
 * order of the calls. Both journals build a JSON value, turn it into text with the same helper and
 * leave the writing to the disk object.
 */
#include "desktop/standins/Journals.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "desktop/storage/Disk.h"
#include "platform/SystemClock.h"

namespace tovalin {
namespace {

using Json = nlohmann::ordered_json;

// An indent of -1 keeps everything on one line, and line breaks inside strings are escaped.
// Invalid UTF-8 is replaced, where the default handler would throw. Keys stay in the order they
// were added.
std::string Line(const Json& json) {
  return json.dump(/*indent=*/-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::string IsoText(DateTime time) {
  const CivilTime t = time.Civil();
  // Roomy enough for six ints at their longest, 11 characters each, with five separators and the
  // null: 72.
  std::array<char, 80> text;
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return text.data();
}

}  // namespace

void AnalyticsJournal::LogEvent(std::string_view name,
                                const std::vector<AnalyticsParameter>& parameters) {
  // Made an object at once, so an event without parameters writes {} and not null.
  Json values = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    // Numbers stay numbers and text stays text. If a name comes twice, the later value replaces
    // the earlier.
    values[parameter.name] =
        std::visit([](const auto& held) { return Json(held); }, parameter.value);
  }
  disk_.AppendLine(
      path_,
      Line({{"time", IsoText(clock_.UtcNow()) + 'Z'}, {"event", name}, {"parameters", values}}));
}

void NotificationJournal::RegisterChannel(const NotificationChannel& channel) {
  disk_.AppendLine(path_, Line({{"action", "register"},
                                {"channel", channel.id},
                                {"name", channel.name},
                                {"importance", channel.importance},
                                {"description", channel.description}}));
}

void NotificationJournal::Schedule(const Notification& notification, std::string_view channelId) {
  // The fire time carries no zone mark, unlike an event's time, which ends in Z for UTC.
  Json entry = {{"action", "schedule"},
                {"channel", channelId},
                {"title", notification.title},
                {"text", notification.text},
                {"smallIcon", notification.smallIcon},
                {"largeIcon", notification.largeIcon},
                {"fireTime", IsoText(notification.fireTime)}};
  // Without an accent the key is left out altogether.
  if (const std::optional<Color>& accent = notification.accent) {
    entry["accent"] = {accent->r, accent->g, accent->b, accent->a};
  }
  disk_.AppendLine(path_, Line(entry));
}

void NotificationJournal::CancelAll() { disk_.AppendLine(path_, Line({{"action", "cancelAll"}})); }

}  // namespace tovalin
