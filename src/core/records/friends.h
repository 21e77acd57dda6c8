#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

// A friend as the profile carries him.
struct UserFriend {
  std::string userId;
  std::string profileURL;
  std::string userName;
  int starLevel = 0;
  bool playerOnlineStatus = false;

  RECORD_FIELDS(userId, profileURL, userName, starLevel, playerOnlineStatus)
};

// Another player as the server lists him: a friend, a suggestion, a request's sender or a profile viewer.
struct FriendInfo {
  static constexpr int kBotCategory = 6;

  int friendCategory = 0;
  int level = 0;
  int xp = 0;
  std::string userName;
  std::string userId;
  std::string profileURL;

  RECORD_FIELDS(friendCategory, level, xp, userName, userId, profileURL)
};

// The friends of the player `userId`, or the suggestions for him.
struct FriendsDetails {
  std::string userId;
  std::vector<FriendInfo> friends;

  // The picture of the first entry with that id; empty when there is none.
  std::string GetUrl(std::string_view id) const;

  RECORD_FIELDS(userId, friends)
};

// Whether a friend can be challenged.
struct UserStatusInfo {
  static constexpr int kOnline = 1, kInMatch = 3;  // Anything else is offline.

  std::string userId;
  int availibilityStatus = 0;

  RECORD_FIELDS(userId, availibilityStatus)
};

// A tapped push notification about a friendly challenge, as it reached the game.
struct IntentResponse {
  std::string sender_user_id;
  std::string sender_user_name;
  std::string click_action;
  std::string challenge_key;

  RECORD_FIELDS(sender_user_id, sender_user_name, click_action, challenge_key)
};
