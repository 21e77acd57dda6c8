/*
 * Finds a listed player's picture by linear search, returning a copy.
 */
#include "core/records/friends.h"

#include <algorithm>

std::string FriendsDetails::GetUrl(std::string_view id) const {
  const auto found = std::ranges::find(friends, id, &FriendInfo::userId);
  return found == friends.end() ? "" : found->profileURL;
}
