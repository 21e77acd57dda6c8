#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/record.h"
#include "identity/notifications/local_notification.h"

namespace GameNotifications {

struct ScheduledNotificationData {
  int Id = 0;
  std::string Title;
  std::string Body;
  std::int64_t FireTimeTicks = 0;
  std::string LargeIcon;
  RECORD_FIELDS(Id, Title, Body, FireTimeTicks, LargeIcon)
  // Not stored: what is read back after a restart has none.
  std::map<std::string, std::string> UserInfo;
};

// The local date and time, in 100-nanosecond ticks since 0001-01-01 00:00.
std::int64_t LocalTicks(base::TimePoint time);

// Kept in the preferences, on one line.
class NotificationSettings {
 public:
  static constexpr char SETTINGS_KEY[] = "NotificationSettings";

  bool NotificationsEnabled = false;
  std::string DeviceToken;
  std::vector<ScheduledNotificationData> ScheduledNotifications;
  RECORD_FIELDS(NotificationsEnabled, DeviceToken, ScheduledNotifications)

  // A preference that is missing or unreadable gives a new record.
  static NotificationSettings Load();
  void Save() const;
  void AddScheduledNotification(const LocalNotification& notification);
  void RemoveScheduledNotification(int id);
  void ClearScheduledNotifications();
  std::vector<ScheduledNotificationData> GetScheduledNotifications() const { return ScheduledNotifications; }
  std::vector<std::string> GetScheduleNotificationTypes() const;
};

}  // namespace GameNotifications
