/*
 * Turns each kind of notification into its stored text and keeps at most one trigger time for each
 * kind in a map.
 */
#include "platform/notifications/local_notifications.h"

namespace platform {

std::string_view NameOf(NotificationTypeEnum type) {
  switch (type) {
    case NotificationTypeEnum::Unknown: return "Unknown";
    case NotificationTypeEnum::Daily_reward: return "Daily_reward";
    case NotificationTypeEnum::Spin_wheel_available: return "Spin_wheel_available";
    case NotificationTypeEnum::New_Season_Ready: return "New_Season_Ready";
    case NotificationTypeEnum::Season_Ending_Soon: return "Season_Ending_Soon";
    case NotificationTypeEnum::Daily_quest_available: return "Daily_quest_available";
    case NotificationTypeEnum::Tile_race_update: return "Tile_race_update";
    case NotificationTypeEnum::Bag_available: return "Bag_available";
    case NotificationTypeEnum::Bag_forgot_to_unlock: return "Bag_forgot_to_unlock";
    case NotificationTypeEnum::Reminder: return "Reminder";
  }
  // Reached by a value that is no enumerator, such as a stored 9 cast to the type. With no default
  // in the switch, a compiler can warn when a new kind lacks its name.
  return "Unknown";
}

void RecordedLocalNotifications::UpdateNotificationTriggerTime(NotificationTypeEnum type,
                                                               base::TimePoint time) {
  triggers[type] = time;
}

void RecordedLocalNotifications::ClearNotificationTrigger(NotificationTypeEnum type) { triggers.erase(type); }

std::optional<base::TimePoint> RecordedLocalNotifications::TriggerTime(NotificationTypeEnum type) const {
  // Nothing is returned both for a kind that was never set and for one that was cleared; clearing
  // an absent kind is harmless.
  if (const auto found = triggers.find(type); found != triggers.end()) return found->second;
  return std::nullopt;
}

}  // namespace platform
