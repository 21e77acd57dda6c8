/*
 * Holds the level's wind and derives two signed figures from it, one to show and one to shift the
 * shot.
 */
#include "practice/props/star_wind_manager.h"

#include "practice/session/practice_mode_manager.h"

REGISTER_BEHAVIOUR(StarWindManager);

namespace {

using BySpeedStep = std::array<float, 3>;

// Both tables are indexed by the windSpeed step. Step 1 in the negative direction shows as -20 and
// carries the shot by -2.
constexpr BySpeedStep WIND_SPEED_SHOW_MAP{10, 20, 50};
constexpr BySpeedStep WIND_SPEED_CALC_MAP{1, 2, 3};

float Signed(const BySpeedStep& values, const LevelDataSO::StarWindInfo& wind) {
  if (!wind.windStatus) return 0;
  const float value = values.at(static_cast<int>(wind.windSpeed));
  return wind.windDirection == StarWindDirection::Positive ? value : -value;
}

}  // namespace

engine::Routine StarWindManager::SetUpWind(LevelDataSO::StarWindInfo starWindInfo) {
  co_await engine::Seconds(0.2f);
  // Until the wait is over, both figures still describe the previous wind.
  wind = starWindInfo;
  PracticeMode::Hud().ShowWind(wind.windStatus);
}

float StarWindManager::WindSpeed() const { return Signed(WIND_SPEED_SHOW_MAP, wind); }

float StarWindManager::Displacement() const { return Signed(WIND_SPEED_CALC_MAP, wind); }
