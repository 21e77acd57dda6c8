#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

// How far a number that comes from outside (a reply, a push, a request, a match message) may reach before the
// game does any arithmetic on it. Each bound lies far beyond any true value and far inside its type, so that
// a sum of a few such numbers, or a time with a few days added, cannot overflow.
namespace base::bounds {

// 9999-12-31 23:59:59.999 UTC, the last moment that a date can be written for: a far but finite future.
inline constexpr std::int64_t kLatestUnixMilliseconds = 253'402'300'799'999;
inline constexpr std::int64_t kLatestUnixSeconds = kLatestUnixMilliseconds / 1000;
// A span of time is no longer than the way from the epoch to that future.
inline constexpr std::int64_t kLongestMilliseconds = kLatestUnixMilliseconds;
inline constexpr std::int64_t kLongestSeconds = kLatestUnixSeconds;

// A 64-bit count, rank, amount of coins or number of players: a thousand million million.
inline constexpr std::int64_t kMostCount = 1'000'000'000'000'000;
// A 32-bit count, amount of gems, level or XP: two of them still add up inside an int.
inline constexpr int kMostSmallCount = 1'000'000'000;
// One prize of coins or gems, which an ad may multiply a few times before it joins a balance.
inline constexpr int kMostPrize = 10'000'000;

// Throws base::JsonError, naming `what`, unless `min <= number <= max`.
void Require(std::string_view what, std::int64_t number, std::int64_t min,
             std::int64_t max = std::numeric_limits<std::int64_t>::max());
inline void RequireCount(std::string_view what, std::int64_t number) { Require(what, number, 0, kMostCount); }
inline void RequireSmallCount(std::string_view what, std::int64_t number) {
  Require(what, number, 0, kMostSmallCount);
}
inline void RequireUnixMilliseconds(std::string_view what, std::int64_t time) {
  Require(what, time, 0, kLatestUnixMilliseconds);
}
inline void RequireUnixSeconds(std::string_view what, std::int64_t time) {
  Require(what, time, 0, kLatestUnixSeconds);
}

constexpr bool IsUnixMilliseconds(std::int64_t time) { return time >= 0 && time <= kLatestUnixMilliseconds; }
constexpr bool IsUnixSeconds(std::int64_t time) { return time >= 0 && time <= kLatestUnixSeconds; }

}  // namespace base::bounds
