/*
 * Keeps the record of scheduled notifications in step with the engine preferences. Load decodes
 * the stored text, and the methods that change the list write the whole record back through Save,
 * so the stored copy follows the one in memory. Fire times go in as local wall-clock ticks.
 */
#include "identity/notifications/notification_settings.h"

#include "base/log.h"
#include "engine/preferences.h"

namespace GameNotifications {

// Formats the time as local and parses that text as UTC, which shifts it by the zone's offset. At
// UTC+2 the Unix epoch reads 02:00, so 7,200,000 ms times 10,000 adds 72,000,000,000 ticks to the
// epoch constant. The pattern drops fractions of a second, so they are added back.
std::int64_t LocalTicks(base::TimePoint time) {
  constexpr std::string_view kPattern = "yyyy-MM-dd HH:mm:ss";
  constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
  const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(time);
  const auto wallClock =
      base::ParseTime(base::FormatTime(time, kPattern, base::Zone::Local), kPattern, base::Zone::Utc)
          .value_or(wholeSeconds) +
      (time - wholeSeconds);
  return kTicksAtUnixEpoch + base::ToUnixMilliseconds(wallClock) * 10'000;
}

NotificationSettings NotificationSettings::Load() {
  const std::string text = engine::prefs::GetString(SETTINGS_KEY);
  if (text.empty()) return {};
  return base::Decode<NotificationSettings>(text, "the notification settings")
      .value_or(NotificationSettings{});
}

void NotificationSettings::Save() const {
  engine::prefs::SetString(SETTINGS_KEY, base::Encode(*this));
  engine::prefs::Save();
}

void NotificationSettings::AddScheduledNotification(const LocalNotification& notification) {
  ScheduledNotifications.push_back({.Id = notification.Id,
                                    .Title = notification.Title,
                                    .Body = notification.Body,
                                    .FireTimeTicks = LocalTicks(notification.FireTime),
                                    .LargeIcon = notification.LargeIcon,
                                    .UserInfo = notification.UserInfo});
  Save();
}

void NotificationSettings::RemoveScheduledNotification(int id) {
  // Adding does not check for a repeated id, so this erases every record that has it.
  std::erase_if(ScheduledNotifications, [&](const auto& it) { return it.Id == id; });
  Save();
}

void NotificationSettings::ClearScheduledNotifications() {
  // An empty list skips the write to the preferences.
  if (ScheduledNotifications.empty()) return;
  ScheduledNotifications.clear();
  Save();
}

std::vector<std::string> NotificationSettings::GetScheduleNotificationTypes() const {
  std::vector<std::string> types;
  for (const auto& record : ScheduledNotifications) {
    // Records without a "type" entry are left out, so the result can be shorter than the list.
    if (const auto type = record.UserInfo.find("type"); type != record.UserInfo.end())
      types.push_back(type->second);
  }
  return types;
}

}  // namespace GameNotifications
