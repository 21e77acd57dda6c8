/*
 * Holds the notification catalogue and the tables that decide which types may be shown, and turns
 * the type text that a notification carries back into its enum value. The click probability table
 * is the root list: availability is derived from it, and GetNotificationType accepts just its
 * members plus Unknown, so a new type needs a row there before its text can be read back. The
 * tables are function-local statics, built on the first call and constant afterwards, so the
 * returned references stay valid for callers that keep them.
 */
#include "identity/notifications/notification_constants.h"

#include <stdexcept>

#include "base/text.h"

namespace GameNotifications::NotificationConstants {
namespace {

using enum NotificationTypeEnum;

// Both text keys come from one key: "spin_wheel_available" gives notif_spin_wheel_available_title
// and notif_spin_wheel_available_body. Data carries the type's name under "type", in the form that
// GetNotificationType reads back.
NotificationContent Entry(NotificationTypeEnum type, std::string id, std::string title, std::string body,
                          std::string key, std::string icon) {
  return {.NotificationType = type,
          .Id = std::move(id),
          .Title = std::move(title),
          .Body = std::move(body),
          .Title_key = "notif_" + key + "_title",
          .Body_key = "notif_" + key + "_body",
          .LargeIcon = std::move(icon),
          .Data = {{"type", std::string(platform::NameOf(type))}}};
}

}  // namespace

const std::vector<NotifTypeWithClickProbab>& NotificationClickProbabilities() {
  // A type passes when its number is at least the draw, which by default runs from 0 to 99.
  // Daily_reward at 100 passes whatever is drawn, while Reminder at 20 passes for draws 0 to 20,
  // 21 in 100. NotificationDataSave starts from a copy of this table, so changes made during a run
  // don't reach it.
  static const std::vector<NotifTypeWithClickProbab> table{
      {Daily_reward, 100},      {Spin_wheel_available, 50},  {New_Season_Ready, 70},
      {Season_Ending_Soon, 40}, {Daily_quest_available, 55}, {Tile_race_update, 50},
      {Bag_available, 60},      {Bag_forgot_to_unlock, 30},  {Reminder, 20},
  };
  return table;
}

const std::vector<NotifTypeWithAvailibility>& NotificationTypeAvailability() {
  static const std::vector<NotifTypeWithAvailibility> table = [] {
    std::vector<NotifTypeWithAvailibility> all;
    // Daily_quest_available is the one type switched off here. GetNextNotificationContent refuses
    // it even when the draw favours it, while GetNotificationByType doesn't consult this table and
    // still finds its entry.
    for (const auto& entry : NotificationClickProbabilities())
      all.push_back({entry.NotificationType, entry.NotificationType != Daily_quest_available});
    return all;
  }();
  return table;
}

const std::vector<NotificationContent>& NotificationContents() {
  // Order matters within a type: GetNotificationByType returns the first entry, daily_reward_001
  // for Daily_reward. Ids must stay distinct, because recent choices are remembered by id.
  static const std::vector<NotificationContent> catalogue{
      Entry(Daily_reward, "daily_reward_001", "Your Daily Reward is Ready! 🎁",
            "Come back now to claim your free daily reward and boost your progress!", "daily_reward",
            IC_REWARDS_ICON),
      Entry(Daily_reward, "daily_reward_002", "Don't Miss Your Daily Reward! 🎉",
            "Your daily reward is waiting! Log in now to grab it before it's gone!", "daily_reward_2",
            IC_REWARDS_ICON),
      Entry(Daily_reward, "daily_reward_003", "Missed you! 😢",
            "Claim your rewards and keep the streak going!", "daily_reward_3", IC_REWARDS_ICON),
      Entry(Spin_wheel_available, "spin_wheel_available", "Spin the Wheel of Fortune! 🎡",
            "Your next spin is ready! Try your luck and win exciting prizes!", "spin_wheel_available",
            IC_SPIN_WHEEL),
      Entry(Spin_wheel_available, "spin_wheel_available_2", "Your Spin is Waiting! 🎉",
            "Don't forget to spin the wheel and claim your rewards!", "spin_wheel_available_2",
            IC_SPIN_WHEEL),
      Entry(New_Season_Ready, "new_season_ready", "New Season Unlocked! 🌟",
            "A brand new season is here with fresh challenges and rewards. Dive in now!", "new_season_ready",
            IC_SEASON_ICON),
      Entry(Season_Ending_Soon, "season_ending_soon", "Season Ending Soon! ⌛",
            "Hurry up! The current season is ending soon. Complete your challenges before it's too late!",
            "season_ending_soon", IC_SEASON_ICON),
      Entry(Season_Ending_Soon, "season_ending_soon_2", "Last Chance! Season Ending Soon! ⏳",
            "Hurry! The current season is about to end. Complete your challenges and claim your rewards now!",
            "season_ending_soon_2", IC_SEASON_ICON),
      Entry(Daily_quest_available, "daily_quest_available", "New Daily Quests Await! ⚔️",
            "Check out today's quests and earn amazing rewards by completing them!", "daily_quest_available",
            IC_NOTIFICATION_LARGE),
      Entry(Tile_race_update, "tile_race_update", "The Race is On! 🚀",
            "Finish the race to earn great rewards!", "tile_race_update", IC_TILE_RACE_ICON),
      Entry(Reminder, "reminder_001", "We Miss You! Come Back! 👋",
            "It's been a while! Jump back in and see what's new!", "reminder_1", IC_NOTIFICATION_LARGE),
      Entry(Bag_available, "bag_available_001", "Your Bag is Ready! 🎒",
            "Come back now to open your bag and claim your rewards!", "bag_available", IC_REWARDS_ICON),
      Entry(Bag_forgot_to_unlock, "bag_forgot_to_unlock_001", "Don't Forget to Unlock Your Bag! ⏳",
            "Your bag is still locked. Unlock it now to claim your rewards!", "bag_forgot_to_unlock",
            IC_REWARDS_ICON),
  };
  return catalogue;
}

NotificationTypeEnum GetNotificationType(std::string_view text) {
  for (const auto& entry : NotificationClickProbabilities()) {
    if (platform::NameOf(entry.NotificationType) == text) return entry.NotificationType;
  }
  // Unknown has no row in the table, so the loop above can't match its name.
  if (text == platform::NameOf(Unknown)) return Unknown;
  // Numbers are tried after names. Here -1 means Unknown, and another number must equal the enum
  // value of a table row; one that matches no row ends in the throw, just as unreadable text does.
  if (const auto number = base::ParseNumber<int>(text)) {
    if (*number == -1) return Unknown;
    for (const auto& entry : NotificationClickProbabilities()) {
      if (static_cast<int>(entry.NotificationType) == *number) return entry.NotificationType;
    }
  }
  throw std::invalid_argument("Invalid notification type: " + std::string(text));
}

}  // namespace GameNotifications::NotificationConstants
