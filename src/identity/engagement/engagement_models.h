#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/record.h"

// How much the player uses the game at each hour of the local day.
namespace Brellix::Engagement {

// The actions that a session may report, and what each weighs.
namespace EngagementActionConstants {
inline constexpr char ZureVodor[] = "game_start";
inline constexpr char Spinned_wheel[] = "spinned_wheel";
inline constexpr char LevelFailed[] = "level_failed";
inline constexpr char LevelComplete[] = "level_complete";
inline constexpr char Season_reward_claimed[] = "season_reward_claimed";
inline constexpr char PurchaseCompleted[] = "purchase_completed";
inline constexpr char RewardedAdWatched[] = "rewarded_ad_watched";
inline constexpr char SocialShare[] = "social_share";
inline constexpr char TutorialComplete[] = "tutorial_complete";
inline constexpr char TileRaceStarted[] = "tile_race_started";
inline constexpr char TileRaceWon[] = "tile_race_won";
inline constexpr char ProfileUpdated[] = "profile_updated";

// In this order; none when the name is no action.
std::optional<float> WeightOf(std::string_view actionType);
}  // namespace EngagementActionConstants

inline constexpr int kHoursPerDay = 24;
inline constexpr int kBestHourCount = 3;
inline constexpr std::size_t kDaysKept = 30;

}  // namespace Brellix::Engagement

namespace Brellix::Engagement::Models {

struct HourlyEngagement {
  int hour = 0;
  int sessionCount = 0;
  float totalPlayTime = 0;  // Minutes.
  int totalActions = 0;
  float totalWeightedActions = 0;
  float engagementScore = 0;
  RECORD_FIELDS(hour, sessionCount, totalPlayTime, totalActions, totalWeightedActions, engagementScore)
};

struct DailyEngagementData {
  std::string date;  // Local, "yyyy-MM-dd".
  std::vector<HourlyEngagement> hourlyData;
  RECORD_FIELDS(date, hourlyData)

  // With its 24 empty hours.
  static DailyEngagementData ForDate(std::string date);
};

struct UserEngagementProfile {
  std::vector<DailyEngagementData> dailyData;
  std::vector<int> bestHours = std::vector<int>(kBestHourCount, 0);
  std::vector<float> hourlyAverageScore = std::vector<float>(kHoursPerDay, 0.0f);
  std::string lastUpdateTime;  // Local, "yyyy-MM-dd HH:mm:ss".
  int totalDaysTracked = 0;
  RECORD_FIELDS(dailyData, bestHours, hourlyAverageScore, lastUpdateTime, totalDaysTracked)

  // Whether every list has the length, and every hour the place, that the calculations index by.
  bool IsWellFormed() const;
};

struct UserAction {
  std::string actionType;
  float weight = 0;
  base::TimePoint timestamp;
};

struct SessionData {
  base::TimePoint startTime;
  base::TimePoint endTime;
  float duration = 0;  // Minutes.
  int actionCount = 0;
  std::vector<UserAction> actions;
};

enum class EngagementLevel { Low = 0, Medium = 1, High = 2 };

struct EngagementPrediction {
  int hour = 0;
  float score = 0;
  EngagementLevel level = EngagementLevel::Low;
  float confidence = 0;
};

struct EngagementScoreConfig {
  float sessionWeight = 10;
  float playTimeWeight = 1.5f;
  float actionWeight = 0.5f;
  float timePenaltyFactor = 0.3f;
  float highEngagementThreshold = 0.8f;
  float mediumEngagementThreshold = 0.5f;
  int minDaysForFullConfidence = 7;
  float qualityBonusWeight = 5;
};

// The local calendar, as the profile writes it.
std::string LocalDate(base::TimePoint time);
std::string LocalDateTime(base::TimePoint time);
int LocalHour(base::TimePoint time);

}  // namespace Brellix::Engagement::Models
