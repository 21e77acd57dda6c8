#pragma once

#include <functional>
#include <string_view>

#include "platform/service.h"

namespace platform {

enum class ReviewError { NoError, RequestingFlow, LaunchingFlow };

std::string_view NameOf(ReviewError error);

// What the store hands out for showing its review sheet once.
struct ReviewInfo {
  int ticket = 0;
};

// The store's own sheet for rating the game without leaving it.
class StoreReview : public Service {
 public:
  virtual void RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) = 0;
  // `done` comes when the sheet has closed. It does not tell whether the player rated.
  virtual void LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewError)> done) = 0;
};

}  // namespace platform
