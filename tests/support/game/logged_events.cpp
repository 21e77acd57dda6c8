/*
 * Filters the analytics journal by event name and flattens each match to one line of text, so that
 * a test can compare whole events as strings.
 */
#include "support/game/logged_events.h"

#include <fmt/ranges.h>

#include "platform/analytics/local_analytics.h"

std::vector<std::string> LoggedEvents(std::string_view name) {
  std::vector<std::string> events;
  for (const base::Json& entry : platform::Get<platform::LocalAnalytics>().journal.Entries()) {
    if (entry["event"].get<std::string>() != name) continue;
    std::vector<std::string> pairs;
    for (const base::Json& pair : entry["parameters"])
      pairs.push_back(pair[0].get<std::string>() + "=" + pair[1].dump());
    // Only a quoted time in first place goes; one further back stays.
    if (!pairs.empty() && pairs.front().starts_with("time=\"")) pairs.erase(pairs.begin());
    events.push_back(fmt::to_string(fmt::join(pairs, " ")));
  }
  return events;
}
