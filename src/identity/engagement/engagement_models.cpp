/*
 * Looks up the weight of an action, builds an empty day, checks the shape of a stored profile and
 * turns time points into local dates and hours. ForDate lays out the hours from 0 to 23 and
 * IsWellFormed demands that same layout, so an hour can serve directly as an index into
 * hourlyData.
 */
#include "identity/engagement/engagement_models.h"

#include <array>
#include <utility>

namespace Brellix::Engagement {

std::optional<float> EngagementActionConstants::WeightOf(std::string_view actionType) {
  static constexpr std::array<std::pair<std::string_view, float>, 12> kWeights{{
      {ZureVodor, 1},
      {Spinned_wheel, 2},
      {LevelFailed, 2},
      {LevelComplete, 3},
      {Season_reward_claimed, 5},
      {PurchaseCompleted, 100},
      {RewardedAdWatched, 1.5f},
      {SocialShare, 3},
      {TutorialComplete, 2.5f},
      {TileRaceStarted, 3},
      {TileRaceWon, 6},
      {ProfileUpdated, 2},
  }};
  for (const auto& [name, weight] : kWeights) {
    // The whole string must match, case included: "tile_race_won" gives 6, "Tile_Race_Won" gives
    // nothing.
    if (name == actionType) return weight;
  }
  return std::nullopt;
}

}  // namespace Brellix::Engagement

namespace Brellix::Engagement::Models {

DailyEngagementData DailyEngagementData::ForDate(std::string date) {
  DailyEngagementData day{.date = std::move(date)};
  for (int hour = 0; hour < kHoursPerDay; ++hour) day.hourlyData.push_back({.hour = hour});
  return day;
}

bool UserEngagementProfile::IsWellFormed() const {
  if (bestHours.size() != kBestHourCount || hourlyAverageScore.size() != kHoursPerDay) return false;
  for (const int hour : bestHours) {
    if (hour < 0 || hour >= kHoursPerDay) return false;
  }
  for (const DailyEngagementData& day : dailyData) {
    // The length has to be checked before the loop below indexes up to 23.
    if (day.hourlyData.size() != kHoursPerDay) return false;
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
      if (day.hourlyData[hour].hour != hour) return false;
    }
  }
  return true;
}

std::string LocalDate(base::TimePoint time) {
  return base::FormatTime(time, base::kDatePattern, base::Zone::Local);
}

std::string LocalDateTime(base::TimePoint time) {
  return base::FormatTime(time, "yyyy-MM-dd HH:mm:ss", base::Zone::Local);
}

// "HH" is the 24-hour form, so 7 in the morning comes as "07" and is read as 7.
int LocalHour(base::TimePoint time) { return std::stoi(base::FormatTime(time, "HH", base::Zone::Local)); }

}  // namespace Brellix::Engagement::Models
