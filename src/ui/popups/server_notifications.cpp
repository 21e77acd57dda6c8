#include "ui/popups/server_notifications.h"

#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "engine/canvas/rich_text.h"
#include "progression/leaderboard/leaderboard_reward_popup.h"
#include "ui/popups/dependency_manager.h"

using DataManager::UIData::friendsData;

namespace {

constexpr char kFriendsIcon[] = "Sprites/Icons/friends";

// A friendship made by the other player, who accepted a request or opened an invite link, or by this one's
// opening of an invite link: the player is told. A list that has not arrived yet will hold the change when
// it does.
void FriendRequestNotification(std::string_view content) {
  const auto info = base::Decode<FriendInfo>(content, "a new friend");
  if (!info) return;
  if (const auto& popups = UI::DependencyManager::instance) {
    popups->ShowFadingFeedback(
        {.infoText = engine::Localise("Now_Friends", {{"name", engine::EscapeRichText(info->userName)}}),
         .delay = 2,
         .iconSprite = engine::Picture::Load(kFriendsIcon)});
  }
  if (friendsData && !std::ranges::count(friendsData->friends, info->userId, &FriendInfo::userId)) {
    friendsData->friends.push_back(*info);
  }
}

void FriendDeleteNotification(std::string_view userId) {
  if (friendsData)
    std::erase_if(friendsData->friends, [&](const FriendInfo& info) { return info.userId == userId; });
}

// A sound prize waits in the popup queue for its turn at home.
void LeaderboardRewardNotification(const std::string& notificationId, std::string_view content) {
  const auto reward = base::Decode<LeaderRewardBag>(content, "a leaderboard reward");
  if (!reward) return;
  const bool isKnownBag =
      reward->bagName == "BASIC" || reward->bagName == "ADVANCE" || reward->bagName == "PRO";
  if (!isKnownBag || reward->leaderBoardType < 0 || reward->leaderBoardType > 1) {
    return base::log::Error("Skipped a reward of the bag \"{}\" from the board {}", reward->bagName,
                            reward->leaderBoardType);
  }
  // A prize is won at the first place or below it; anything else is not shown, and stays on the server.
  if (reward->rank < 1) return base::log::Warning("Skipped a board's prize at rank {}", reward->rank);
  Leaderboard::LeaderboardRewardPopup::Schedule(notificationId, *reward);
}

}  // namespace

void SetNotification(const NotificationClass& notification) {
  const std::string& content = notification.notificationContent;
  switch (notification.notificationType) {
    case NotificationType::REQUEST_ACCEPTED: return FriendRequestNotification(content);
    case NotificationType::DELETE_FRIEND: return FriendDeleteNotification(content);
    case NotificationType::LEADERBOARD_REWARD:
      return LeaderboardRewardNotification(notification.notificationId, content);
    default: return;
  }
}
