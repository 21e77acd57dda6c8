#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "base/bounds.h"
#include "core/records/byte_converter.h"
#include "core/records/challenges.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/protocol/sfs_custom.h"
#include "core/records/season.h"
#include "core/records/sound_numbers.h"
#include "core/records/user_details.h"
#include "wire/value.h"

namespace HomeScreen {
struct ProfileData;
}

// Writing lobby requests, and reading their replies. Whatever reads throws wire::Error or base::JsonError
// when the reply is malformed, so a handler reads everything first and stores it afterwards.
namespace Envelope {

// `keys` with the two that tell the server what to do.
wire::Object Addressed(std::string_view module, std::string_view operation, wire::Object keys);
// Sends an operation for the signed-in player.
void Send(std::string_view extension, std::string_view module, std::string_view operation,
          wire::Object keys = {});

// A record that travels as gzip-compressed JSON.
template <class T>
T Unpack(const wire::Object& data, std::string_view key = SFSCustom::JSON) {
  return ByteConverter::DecompressByteArrayToObject<T>(data.GetBytes(key));
}

// A record that travels as JSON text.
template <class T>
T Parse(const wire::Object& data, std::string_view key) {
  return base::FromJson<T>(base::ParseJson(data.GetString(key)));
}

// The same, when its numbers are sound as well (core/records/sound_numbers.h).
template <class T>
T UnpackSound(const wire::Object& data, std::string_view key = SFSCustom::JSON) {
  T record = Unpack<T>(data, key);
  RequireSoundNumbers(record);
  return record;
}
template <class T>
T ParseSound(const wire::Object& data, std::string_view key) {
  T record = Parse<T>(data, key);
  RequireSoundNumbers(record);
  return record;
}

// Throws unless the profile belongs to somebody and its numbers are sound (core/records/sound_numbers.h).
void RequireSoundProfile(const UserDetails& profile);
// The profile of a reply, which must pass RequireSoundProfile.
UserDetails UnpackProfile(const wire::Object& data);
// Throws wire::Error unless the parts and the rewards of each are counts.
void RequireSoundChallenges(const std::vector<ChallengeObject>& challenges);
// Throws base::JsonError unless another player's card holds counts, and skills that its bars can add up.
void RequireSoundProfileCard(const HomeScreen::ProfileData& card);
// Throws wire::Error unless both tracks are as long and the level reached is on them.
void RequireSoundSeason(const SeasonObject& season);

// Every number that a reply carries is checked against the range that its use can hold before anything adds
// to it: see base/bounds.h, whose checks throw base::JsonError.
void RequireInRange(std::string_view what, std::int64_t number, std::int64_t min,
                    std::int64_t max = std::numeric_limits<std::int64_t>::max());

// The most that a count of this type may be.
template <class Number>
constexpr std::int64_t kMostOf = sizeof(Number) >= sizeof(std::int64_t) ? base::bounds::kMostCount
                                 : sizeof(Number) >= sizeof(int)        ? base::bounds::kMostSmallCount
                                                                        : std::numeric_limits<Number>::max();

// A number that cannot be negative, nor so large that what is added to it overflows.
template <class Number = int>
Number Count(const wire::Object& data, std::string_view key) {
  const auto number = data.Get<Number>(key);
  base::bounds::Require(key, number, 0, kMostOf<Number>);
  return number;
}

// A moment, in Unix milliseconds.
std::int64_t UnixMilliseconds(const wire::Object& data, std::string_view key);
// A span of time that cannot be negative, in seconds.
std::int64_t Seconds(const wire::Object& data, std::string_view key);

}  // namespace Envelope
