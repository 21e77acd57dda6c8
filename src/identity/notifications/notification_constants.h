#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/notifications/local_notifications.h"

namespace GameNotifications {

using platform::NotificationTypeEnum;

// What one catalogue entry says. The texts here are the English defaults; a copy handed out carries the
// player's language in their place.
struct NotificationContent {
  NotificationTypeEnum NotificationType = NotificationTypeEnum::Unknown;
  std::string Id;
  std::string Title;
  std::string Body;
  std::string Title_key;
  std::string Body_key;
  std::string LargeIcon;
  std::map<std::string, std::string> Data;
};

struct NotifTypeWithClickProbab {
  NotificationTypeEnum NotificationType = NotificationTypeEnum::Unknown;
  int ClickProbability = 0;
};

struct NotifTypeWithAvailibility {
  NotificationTypeEnum NotificationType = NotificationTypeEnum::Unknown;
  bool IsAvailable = true;
};

namespace NotificationConstants {

inline constexpr char IC_NOTIFICATION_SMALL[] = "ic_notification_small";
inline constexpr char IC_NOTIFICATION_LARGE[] = "ic_notification_large";
inline constexpr char IC_REWARDS_ICON[] = "ic_rewards_icon";
inline constexpr char IC_SPIN_WHEEL[] = "ic_spin_wheel";
inline constexpr char IC_TILE_RACE_ICON[] = "ic_tile_race_icon";
inline constexpr char IC_SEASON_ICON[] = "ic_season_icon";
inline constexpr char IC_BAG_ICON[] = "ic_rewards_icon";

const std::vector<NotifTypeWithClickProbab>& NotificationClickProbabilities();
const std::vector<NotifTypeWithAvailibility>& NotificationTypeAvailability();
const std::vector<NotificationContent>& NotificationContents();

// By member name or by number, as the notifications carry it. Throws std::invalid_argument otherwise.
NotificationTypeEnum GetNotificationType(std::string_view text);

}  // namespace NotificationConstants

}  // namespace GameNotifications
