/*
 * Declares the engagement calculator as an interface and its one implementation here, which holds
 * nothing but its configuration. What is learned about a user lives in the profile that the caller
 * passes in. CalculateBestEngagementHours has to fill that profile before the prediction or the
 * notification hour can draw on it.
 */
#pragma once

#include <optional>

#include "identity/engagement/engagement_models.h"

namespace Brellix::Engagement::Services {

using namespace Brellix::Engagement::Models;

class IEngagementCalculator {
 public:
  virtual ~IEngagementCalculator() = default;
  virtual float CalculateWeightedEngagementScore(int sessions, float playTime, int actions,
                                                 float weightedActions) const = 0;
  // Replaces the profile's hourly averages and its count of days, working from dailyData.
  virtual void CalculateBestEngagementHours(UserEngagementProfile& profile) const = 0;
  // Throws std::out_of_range for an hour outside 0 to 23.
  virtual EngagementPrediction GetEngagementPrediction(const UserEngagementProfile& profile,
                                                       int hour) const = 0;
  // Looks from the next hour up to `hoursFromNow` ahead. Returns the current local hour if that is
  // 0 or less, or if the profile has no hourly averages yet.
  virtual int GetOptimalNotificationHour(const UserEngagementProfile& profile, int hoursFromNow,
                                         base::TimePoint now) const = 0;
};

class EngagementCalculator final : public IEngagementCalculator {
 public:
  explicit EngagementCalculator(std::optional<EngagementScoreConfig> config = std::nullopt)
      : config(config.value_or(EngagementScoreConfig{})) {}

  float CalculateWeightedEngagementScore(int sessions, float playTime, int actions,
                                         float weightedActions) const override;
  void CalculateBestEngagementHours(UserEngagementProfile& profile) const override;
  EngagementPrediction GetEngagementPrediction(const UserEngagementProfile& profile, int hour) const override;
  int GetOptimalNotificationHour(const UserEngagementProfile& profile, int hoursFromNow,
                                 base::TimePoint now) const override;

 private:
  // Set at construction and not changed by the methods, which are all const.
  EngagementScoreConfig config;
};

}  // namespace Brellix::Engagement::Services
