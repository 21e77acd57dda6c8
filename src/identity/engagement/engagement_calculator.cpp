/*
 * Scores a user's activity and works out from the daily records which hours of the day suit them
 * best. CalculateBestEngagementHours condenses the records into one average for each hour, and
 * stores it in the profile. The prediction and the choice of a notification hour read only those
 * stored results, so they reflect new daily data only after it has run again.
 */
#include "identity/engagement/engagement_calculator.h"

#include <algorithm>
#include <stdexcept>

namespace Brellix::Engagement::Services {

float EngagementCalculator::CalculateWeightedEngagementScore(int sessions, float playTime, int actions,
                                                             float weightedActions) const {
  float bonus = 0;
  if (actions > 0) {
    const float quality = weightedActions / static_cast<float>(actions);
    // The bonus starts with a jump: at an average weight of exactly 2 there is none, while 30
    // weighted over 10 actions gives 3, and so twice qualityBonusWeight.
    if (quality > 2) bonus = (quality - 1) * config.qualityBonusWeight;
  }
  return config.sessionWeight * static_cast<float>(sessions) + config.playTimeWeight * playTime +
         config.actionWeight * weightedActions + bonus;
}

void EngagementCalculator::CalculateBestEngagementHours(UserEngagementProfile& profile) const {
  std::vector<std::vector<float>> scores(kHoursPerDay);
  for (const DailyEngagementData& day : profile.dailyData) {
    for (const HourlyEngagement& bucket : day.hourlyData) {
      // Buckets without a score are left out, so an hour's average covers only the days on which
      // it was used: scores of 4, 0 and 8 average 6, not 4. The range check keeps a bad hour from
      // indexing outside the table.
      if (bucket.engagementScore > 0 && bucket.hour >= 0 && bucket.hour < kHoursPerDay)
        scores[bucket.hour].push_back(bucket.engagementScore);
    }
  }
  profile.hourlyAverageScore.assign(kHoursPerDay, 0.0f);
  std::vector<int> scored;
  for (int hour = 0; hour < kHoursPerDay; ++hour) {
    if (scores[hour].empty()) continue;
    float sum = 0;
    for (const float score : scores[hour]) sum += score;
    profile.hourlyAverageScore[hour] = sum / static_cast<float>(scores[hour].size());
    scored.push_back(hour);
  }
  // Hours were added in ascending order and the sort is stable, so of two equal averages the
  // earlier hour comes first.
  std::stable_sort(scored.begin(), scored.end(), [&](int a, int b) {
    return profile.hourlyAverageScore[a] > profile.hourlyAverageScore[b];
  });
  profile.bestHours.resize(kBestHourCount, 0);
  for (std::size_t i = 0; i < std::min<std::size_t>(scored.size(), kBestHourCount); ++i)
    profile.bestHours[i] = scored[i];
  profile.totalDaysTracked = static_cast<int>(profile.dailyData.size());
}

EngagementPrediction EngagementCalculator::GetEngagementPrediction(const UserEngagementProfile& profile,
                                                                   int hour) const {
  // The size check also catches a profile whose averages have not been calculated yet, which would
  // otherwise be read out of bounds.
  if (hour < 0 || hour >= kHoursPerDay || profile.hourlyAverageScore.size() != kHoursPerDay)
    throw std::out_of_range("An hour of the day runs from 0 to 23.");
  EngagementPrediction prediction{.hour = hour, .score = profile.hourlyAverageScore[hour]};
  const float max = *std::max_element(profile.hourlyAverageScore.begin(), profile.hourlyAverageScore.end());
  if (max > 0) {
    // The level is relative to the user's own best hour, not to a fixed score: an average of 3
    // against a best of 4 gives 0.75. With no scores at all the level keeps its default, and
    // nothing is divided by 0.
    const float ratio = prediction.score / max;
    if (ratio >= config.highEngagementThreshold)
      prediction.level = EngagementLevel::High;
    else if (ratio >= config.mediumEngagementThreshold)
      prediction.level = EngagementLevel::Medium;
  }
  // Grows linearly with the days tracked: 7 days of a required 14 give 0.5. A requirement of 0 or
  // less means full confidence and avoids the division.
  prediction.confidence = config.minDaysForFullConfidence <= 0
                              ? 1.0f
                              : std::clamp(static_cast<float>(profile.totalDaysTracked) /
                                               static_cast<float>(config.minDaysForFullConfidence),
                                           0.0f, 1.0f);
  return prediction;
}

int EngagementCalculator::GetOptimalNotificationHour(const UserEngagementProfile& profile, int hoursFromNow,
                                                     base::TimePoint now) const {
  const int start = LocalHour(now);
  if (hoursFromNow <= 0 || profile.hourlyAverageScore.size() != kHoursPerDay) return start;
  int best = start;
  float bestValue = 0;
  for (int i = 1; i <= hoursFromNow; ++i) {
    // Wraps past midnight: from 22, three hours ahead is hour 1.
    const int hour = (start + i) % kHoursPerDay;
    // The penalty grows with the wait and reaches the full timePenaltyFactor at the last hour.
    // With a factor of 0.2 and a window of 10 hours, an hour 5 ahead keeps 0.9 of its average.
    const float value =
        profile.hourlyAverageScore[hour] *
        (1 - (static_cast<float>(i) / static_cast<float>(hoursFromNow)) * config.timePenaltyFactor);
    // Strictly greater, so the soonest of equal values wins, and the current hour is returned when
    // no value is above 0.
    if (value > bestValue) {
      bestValue = value;
      best = hour;
    }
  }
  return best;
}

}  // namespace Brellix::Engagement::Services
