#pragma once

#include <set>

#include "platform/review/store_review.h"

namespace platform {

// Shows a sheet of five stars, and keeps the player's choice in store_review.json in the data folder.
class LocalStoreReview final : public StoreReview {
 public:
  void RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) override;
  void LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewError)> done) override;

  Responder responder;

 private:
  void ShowSheet(std::function<void(ReviewError)> done);

  int lastTicket = 0;
  std::set<int> unusedTickets;
};

}  // namespace platform
