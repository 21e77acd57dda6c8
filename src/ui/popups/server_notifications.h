#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"

enum class NotificationType {
  DAILY_CHALLENGES,
  REQUEST_RECEIVED,
  CHALLENGE_GAME,
  LEADERBOARD_REWARD,
  REQUEST_ACCEPTED,
  DELETE_FRIEND,
};

// Something that happened on the server while the player was not looking.
struct NotificationClass {
  std::string userId;
  std::string notificationId;
  // By type: a LeaderRewardBag or a FriendInfo as JSON, or the id of the friend who left.
  std::string notificationContent;
  NotificationType notificationType = NotificationType::DAILY_CHALLENGES;
  std::int64_t expireTime = 0;

  RECORD_FIELDS(userId, notificationId, notificationContent, notificationType, expireTime)
};

// The prize for a place on a leaderboard.
struct LeaderRewardBag {
  std::string bagName;
  int rank = 0;
  // 0 for the daily board, 1 for the weekly one.
  int leaderBoardType = 0;
  int xp = 0;

  RECORD_FIELDS(bagName, rank, leaderBoardType, xp)
};

// Applies a notification. One that makes no sense is logged and skipped.
void SetNotification(const NotificationClass& notification);
