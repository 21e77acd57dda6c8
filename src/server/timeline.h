#pragma once

#include <algorithm>

#include "base/clock.h"

namespace server {

// A moment of the server's life, in seconds since it started.
using Moment = double;

// The time that deadlines run on. It follows the calendar clock, but neither backwards nor over a long jump:
// a corrected clock or a machine that slept must not stall the matches or drop every connection.
class Timeline {
 public:
  explicit Timeline(const base::Clock& clock) : clock(clock), date(clock.Now()) {}

  void CatchUp() {
    const base::TimePoint previous = std::exchange(date, clock.Now());
    now += std::clamp(base::SecondsBetween(previous, date), 0.0, kLongestStep);
  }

  Moment Now() const { return now; }
  base::TimePoint Date() const { return date; }

 private:
  static constexpr double kLongestStep = 10;

  const base::Clock& clock;
  base::TimePoint date;
  Moment now = 0;
};

}  // namespace server
