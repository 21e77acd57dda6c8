#include "ui/popups/server_notifications.h"

#include "core/session/data_manager.h"

using DataManager::UIData::friendsData;

namespace {

// A list that has not arrived yet will hold the change when it does.
void FriendRequestNotification(std::string_view content) {
  const auto info = base::Decode<FriendInfo>(content, "a new friend");
  if (!info || !friendsData) return;
  if (!std::ranges::count(friendsData->friends, info->userId, &FriendInfo::userId)) {
    friendsData->friends.push_back(*info);
  }
}

void FriendDeleteNotification(std::string_view userId) {
  if (friendsData)
    std::erase_if(friendsData->friends, [&](const FriendInfo& info) { return info.userId == userId; });
}

// The game has no leaderboards to claim a prize from, so a sound one stays on the server.
void LeaderboardRewardNotification(std::string_view content) {
  const auto reward = base::Decode<LeaderRewardBag>(content, "a leaderboard reward");
  if (!reward) return;
  const bool isKnownBag =
      reward->bagName == "BASIC" || reward->bagName == "ADVANCE" || reward->bagName == "PRO";
  if (!isKnownBag || reward->leaderBoardType < 0 || reward->leaderBoardType > 1) {
    base::log::Error("Skipped a reward of the bag \"{}\" from the board {}", reward->bagName,
                     reward->leaderBoardType);
  }
}

}  // namespace

void SetNotification(const NotificationClass& notification) {
  const std::string& content = notification.notificationContent;
  switch (notification.notificationType) {
    case NotificationType::REQUEST_ACCEPTED: return FriendRequestNotification(content);
    case NotificationType::DELETE_FRIEND: return FriendDeleteNotification(content);
    case NotificationType::LEADERBOARD_REWARD: return LeaderboardRewardNotification(content);
    default: return;
  }
}
