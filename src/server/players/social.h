#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"

namespace server {

// A player's side of his friendships, beyond the lists of ids that his record has always held.
struct Social {
  // A friend whose category is not listed came by an invite link.
  struct Category {
    std::string userId;
    int category = 0;

    RECORD_FIELDS(userId, category)
  };

  // One look at his profile by somebody else.
  struct View {
    std::string userId;
    std::int64_t at = 0;  // Unix milliseconds.

    RECORD_FIELDS(userId, at)
  };

  // Something to tell him when he next asks, once.
  struct Notice {
    std::string id;
    int type = 0;  // A NotificationType.
    std::string content;
    std::int64_t expires = 0;  // Unix milliseconds.

    RECORD_FIELDS(id, type, content, expires)
  };

  std::vector<Category> categories;
  std::vector<View> viewers;                 // The newest first, one a viewer.
  std::vector<std::string> viewed;           // Whose profiles he looked at, the newest first.
  std::vector<std::string> recentOpponents;  // The newest first.
  std::vector<Notice> notices;               // The oldest first.

  // A gift that reached him, by its giver and its day.
  struct Gift {
    std::string userId;
    std::int64_t day = 0;  // Days since 1970, in UTC.

    RECORD_FIELDS(userId, day)
  };

  // Gifts: how many he sent on `giftDay` and to whom, friends then or not, those that wait for him to claim
  // them, by giver, and who gave him one lately, so that a giver's day forgets an account that is deleted.
  std::int64_t giftDay = 0;  // Days since 1970, in UTC.
  int giftsGiven = 0;
  std::vector<std::string> giftsSent;
  std::vector<std::string> giftsWaiting;
  std::vector<Gift> giftedBy;

  // The guest account that this one was linked from, or the one that this guest was linked to.
  std::string linkedFrom, linkedTo;

  RECORD_FIELDS(categories, viewers, viewed, recentOpponents, notices, giftDay, giftsGiven, giftsSent,
                giftsWaiting, giftedBy, linkedFrom, linkedTo)
};

}  // namespace server
