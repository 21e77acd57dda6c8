#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

// The calendar time. Nothing reads the system's time but through a Clock, so tests can own it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  TimePoint Now() const override;
};

// A clock that moves only when it is told to.
class ManualClock final : public Clock {
 public:
  // Monday, 2 March 2026, at noon UTC.
  static constexpr TimePoint kDefaultStart{std::chrono::seconds(1'772'452'800)};

  explicit ManualClock(TimePoint start = kDefaultStart) : now(start) {}

  TimePoint Now() const override { return std::chrono::floor<std::chrono::milliseconds>(now); }
  void Advance(std::chrono::duration<double> time) {
    now += std::chrono::round<std::chrono::microseconds>(time);
  }

 private:
  std::chrono::sys_time<std::chrono::microseconds> now;
};

constexpr std::int64_t ToUnixMilliseconds(TimePoint time) { return time.time_since_epoch().count(); }
constexpr std::int64_t ToUnixSeconds(TimePoint time) { return ToUnixMilliseconds(time) / 1000; }
constexpr TimePoint FromUnixMilliseconds(std::int64_t time) {
  return TimePoint(std::chrono::milliseconds(time));
}
constexpr double SecondsBetween(TimePoint from, TimePoint to) {
  return std::chrono::duration<double>(to - from).count();
}

enum class Zone { Utc, Local };

// Patterns are free of the locale: yyyy MM dd HH mm ss zzz, with other letters in 'single quotes'.
inline constexpr std::string_view kDatePattern = "yyyy-MM-dd";
inline constexpr std::string_view kIsoPattern = "yyyy-MM-dd'T'HH:mm:ss.zzz'Z'";

std::string FormatTime(TimePoint time, std::string_view pattern, Zone zone = Zone::Utc);
std::optional<TimePoint> ParseTime(std::string_view text, std::string_view pattern, Zone zone = Zone::Utc);

// How many midnights lie between the two; negative when `to` is on an earlier day.
int CalendarDaysBetween(TimePoint from, TimePoint to, Zone zone = Zone::Utc);

}  // namespace base
