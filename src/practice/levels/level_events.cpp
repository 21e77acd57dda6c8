/*
 * Logs completed and failed levels under event names that stay few however high the level goes,
 * with the exact level as a parameter.
 */
#include "practice/levels/level_events.h"

#include <fmt/format.h>

#include "platform/analytics/analytics.h"

namespace {

std::string RangeOf(std::int64_t level) {
  if (level <= 10) return std::to_string(level);
  const int size = level <= 100 ? 10 : level <= 1000 ? 100 : 1000;
  // Subtracting 1 keeps a round number at the end of its range: 100 gives 91_to_100, 101 gives
  // 101_to_200.
  const std::int64_t first = (level - 1) / size * size + 1;
  return fmt::format("{}_to_{}", first, first + size - 1);
}

void LogResult(const char* prefix, int level) {
  platform::Get<platform::Analytics>().LogEvent(prefix + RangeOf(level), {{"Level", std::int64_t{level}}});
}

}  // namespace

namespace FSFirebaseLogEvent {

void LogGameCompleteEvent(int level) { LogResult("Completed_Level_", level); }

void LogGameFailedEvent(int level) { LogResult("Failed_Level_", level); }

}  // namespace FSFirebaseLogEvent
