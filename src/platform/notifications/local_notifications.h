#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "base/clock.h"
#include "platform/service.h"

namespace platform {

// The kinds of local notification the game can send. The names are also written as text, in what a
// notification carries and in what is stored of it, so they stay as they are.
enum class NotificationTypeEnum {
  Unknown = -1,
  Daily_reward = 0,
  Spin_wheel_available = 1,
  New_Season_Ready = 2,
  Season_Ending_Soon = 3,
  Daily_quest_available = 4,
  Tile_race_update = 5,
  Bag_available = 6,
  Bag_forgot_to_unlock = 7,
  Reminder = 100,
};

std::string_view NameOf(NotificationTypeEnum type);

// When each kind of local notification should next go out. The screens that know (the bags, the spin,
// the season) set their own kinds; nothing is posted here. Whoever schedules the notifications reads
// the times when the game loses focus, and skips those already past.
class LocalNotifications : public Service {
 public:
  // Replaces the earlier time of that kind.
  virtual void UpdateNotificationTriggerTime(NotificationTypeEnum type, base::TimePoint time) = 0;
  // A kind whose source has nothing to announce any more.
  virtual void ClearNotificationTrigger(NotificationTypeEnum type) = 0;
  virtual std::optional<base::TimePoint> TriggerTime(NotificationTypeEnum type) const = 0;
};

// Keeps the times in memory, one a kind.
class RecordedLocalNotifications final : public LocalNotifications {
 public:
  void UpdateNotificationTriggerTime(NotificationTypeEnum type, base::TimePoint time) override;
  void ClearNotificationTrigger(NotificationTypeEnum type) override;
  std::optional<base::TimePoint> TriggerTime(NotificationTypeEnum type) const override;

  const std::map<NotificationTypeEnum, base::TimePoint>& Triggers() const { return triggers; }

 private:
  std::map<NotificationTypeEnum, base::TimePoint> triggers;
};

}  // namespace platform
