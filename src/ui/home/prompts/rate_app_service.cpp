/*
 * Gates the request for a store rating and runs the store's review flow. OnCreate asks for a
 * review ahead of time, the answer fills playReviewInfo later, and CanShowPopUp holds only once it
 * is there and the month, wins and matches fit. TryShowGameReview then spends it, and a successful
 * showing stores the time that starts the next wait.
 */
#include "ui/home/prompts/rate_app_service.h"

#include <algorithm>

#include "ads_analytics/promotion/match_tracker.h"
#include "base/log.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "engine/time.h"

namespace PlayServices {

REGISTER_BEHAVIOUR(RateAppService);

namespace {

using platform::ReviewError;

constexpr char kTimeOfRating[] = "timeOfRating";
constexpr int kMatchesBeforeAsking = 6;
constexpr int kWinsInARow = 2;

std::chrono::year_month MonthOf(base::TimePoint time) {
  const std::chrono::year_month_day date = std::chrono::floor<std::chrono::days>(time);
  return date.year() / date.month();
}

}  // namespace

void RateAppService::OnCreate() {
  Singleton::OnCreate();
  if (IsTheInstance() && HasMonthPassed()) LoadReview();
}

bool RateAppService::CanShowPopUp() const {
  // More than 6 means from the seventh match on.
  return playReviewInfo && HasMonthPassed() && HasWonLastMatches() &&
         DataManager::UIData::playerDetails.totalMatchPlayed > kMatchesBeforeAsking;
}

void RateAppService::TryShowGameReview() {
  if (CanShowPopUp()) ShowReview();
}

void RateAppService::SaveRatingTime() {
  engine::prefs::SetInt(kTimeOfRating, static_cast<int>(base::ToUnixSeconds(engine::Now())));
}

bool RateAppService::HasMonthPassed() {
  if (!engine::prefs::HasKey(kTimeOfRating)) return true;
  // Read without a sign, the 32 bits last beyond 2038.
  const std::chrono::seconds stored(static_cast<std::uint32_t>(engine::prefs::GetInt(kTimeOfRating)));
  // Counts calendar months, not days: a time stored on 31 January gives 1 on 1 February, and the
  // player may be asked; within the same month it gives 0.
  const auto months = (MonthOf(engine::Now()) - MonthOf(base::TimePoint(stored))).count();
  base::log::Debug("Months remaining: {}", months);
  return months > 0;
}

bool RateAppService::HasWonLastMatches() {
  // A history shorter than two matches cannot reach the count, so it fails here.
  return std::ranges::count(MatchTracker::GetMatchHistory(kWinsInARow), MatchTracker::MatchStatus::WIN) ==
         kWinsInARow;
}

void RateAppService::LoadReview() {
  platform::Get<platform::StoreReview>().RequestReviewFlow(
      base::WhileAlive(this, [this](ReviewError error, platform::ReviewInfo info) {
        if (error != ReviewError::NoError)
          return base::log::Debug("Could not Load Review: {}", NameOf(error));
        base::log::Debug("Loaded Review");
        playReviewInfo = info;
      }));
}

void RateAppService::ShowReview() {
  // Emptied before the launch, so the same info is not used twice. It must be filled on entry,
  // which CanShowPopUp has checked.
  const platform::ReviewInfo info = *std::exchange(playReviewInfo, std::nullopt);
  platform::Get<platform::StoreReview>().LaunchReviewFlow(info, [](ReviewError error) {
    if (error != ReviewError::NoError) return base::log::Debug("Could Not Show Review");
    base::log::Debug("Showed the Review");
    SaveRatingTime();
  });
}

}  // namespace PlayServices
