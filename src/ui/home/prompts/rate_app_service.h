#pragma once

#include <optional>

#include "core/utils/singleton.h"
#include "platform/review/store_review.h"

namespace PlayServices {

// Decides when a player may be asked for a rating: on a winning run, and once a calendar month at most.
class RateAppService : public Singleton<RateAppService> {
 public:
  bool CanShowPopUp() const;
  void TryShowGameReview();

  static void SaveRatingTime();
  static bool HasMonthPassed();
  static bool HasWonLastMatches();

 private:
  void OnCreate() override;
  void LoadReview();
  void ShowReview();

  // Prepared once a run, and good for one showing.
  std::optional<platform::ReviewInfo> playReviewInfo;
};

}  // namespace PlayServices
