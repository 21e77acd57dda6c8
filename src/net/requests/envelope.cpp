/*
 * Puts lobby messages together and vets the numbers in what comes back. Send adds the signed-in
 * player and passes the rest to Addressed, which adds module and operation; messages with another
 * sender layout call Addressed themselves. The checks return nothing and throw on the first bad
 * value, so a handler that calls them before storing keeps its old data when a reply is malformed.
 */
#include "net/requests/envelope.h"

#include "core/records/sound_numbers.h"
#include "core/session/data_manager.h"
#include "net/connection/smart_fox_connection.h"
#include "ui/home/profile/profile_data.h"

namespace Envelope {

// Takes the keys by value, so a caller can move them in, and appends the two routing keys at the
// end.
wire::Object Addressed(std::string_view module, std::string_view operation, wire::Object keys) {
  keys.Put(NetworkConstants::DATABASE_OPERATION_ON_MODULE, module);
  keys.Put(NetworkConstants::DATABASE_OPERATION_TYPE, operation);
  return keys;
}

// The sender first, then the feature's keys, then the module and the operation.
void Send(std::string_view extension, std::string_view module, std::string_view operation,
          wire::Object keys) {
  // The sender is settled here, and a USER_ID among the feature's keys is skipped. For {USER_ID:
  // "x", BAG_ID: 3} the message holds the signed-in player's id and BAG_ID 3. A request that must
  // name another player under USER_ID therefore cannot go through Send.
  wire::Object message{{NetworkConstants::USER_ID, DataManager::UIData::user_id}};
  for (const auto& [key, value] : keys.Entries()) {
    if (key != NetworkConstants::USER_ID) message.Put(key, value);
  }
  SmartFoxConnection::Send(extension, Addressed(module, operation, std::move(message)));
}

void RequireSoundProfile(const UserDetails& profile) {
  if (profile.userId.empty()) throw wire::Error("the profile belongs to nobody");
  RequireSoundNumbers(profile);
}

UserDetails UnpackProfile(const wire::Object& data) {
  auto profile = Unpack<UserDetails>(data);
  RequireSoundProfile(profile);
  return profile;
}

// An empty list passes. `totalParts` is held to an upper limit only, so a negative total is let
// through, while `partCompleted` and every reward go through the stricter count check.
void RequireSoundChallenges(const std::vector<ChallengeObject>& challenges) {
  for (const ChallengeObject& challenge : challenges) {
    base::bounds::RequireSmallCount("partCompleted", challenge.partCompleted);
    RequireInRange("totalParts", challenge.totalParts, std::numeric_limits<int>::min(),
                   base::bounds::kMostSmallCount);
    for (const int reward : challenge.rewards) base::bounds::RequireSmallCount("rewards", reward);
  }
}

void RequireSoundProfileCard(const HomeScreen::ProfileData& card) {
  using namespace base::bounds;
  // A bar's segments, which the card adds up over all the skills: far more than any skill has.
  constexpr int kMostSegments = 1000;
  // The limit holds for each skill and each attribute. Ten skills at the limit add up to 10,000
  // per attribute, which an int holds easily.
  for (const HomeScreen::SkillsData& skill : card.skillsData) {
    for (const auto& [what, number] : {std::pair{"playerAttr", skill.playerAttr},
                                       {"ballAttr", skill.ballAttr},
                                       {"totalAttr", skill.totalAttr}})
      Require(what, number, 0, kMostSegments);
  }
  const HomeScreen::ProfileStatsData& stats = card.profileStatsData;
  for (const auto& [what, number] : {std::pair{"totalMatches", stats.totalMatches},
                                     {"winRatio", stats.winRatio},
                                     {"streak", stats.streak},
                                     {"matchesWon", stats.matchesWon},
                                     {"highestLevel", stats.highestLevel},
                                     {"level", card.profileInfoData.level},
                                     {"medalsEarned", card.profileInfoData.medalsEarned}})
    RequireSmallCount(what, number);
  // Coin totals get RequireCount in place of RequireSmallCount, which the plain statistics above
  // have to pass.
  for (const auto& [what, number] : {std::pair{"totalCoinsWon", stats.totalCoinsWon},
                                     {"totalCoins", card.profileInfoData.totalCoins},
                                     {"currentCoins", card.profileInfoData.currentCoins}})
    RequireCount(what, number);
}

void RequireSoundSeason(const SeasonObject& season) {
  const auto levels = std::ssize(season.seasonRewards);
  // After this test there is at least one level and both tracks have the same length, so one index
  // fits both. With 30 levels, `currentLevel` may run from 0 to 29.
  if (levels == 0 || std::ssize(season.premiumRewards) != levels)
    throw wire::Error("the season's tracks differ");
  RequireInRange("currentLevel", season.currentLevel, 0, levels - 1);
  base::bounds::RequireSmallCount("currentPoints", season.currentPoints);
  base::bounds::RequireSmallCount("seasonNumber", season.seasonNumber);
}

// Both ends belong to the range: with 0 to 1000, the number 1000 passes and 1001 throws. Smaller
// integer types widen to 64 bits on the way in, so the comparison cannot overflow.
void RequireInRange(std::string_view what, std::int64_t number, std::int64_t min, std::int64_t max) {
  if (number < min || number > max)
    throw wire::Error(fmt::format("\"{}\": {} is out of range", what, number));
}

std::int64_t UnixMilliseconds(const wire::Object& data, std::string_view key) {
  const auto time = data.GetLong(key);
  base::bounds::RequireUnixMilliseconds(key, time);
  return time;
}

// Zero is a valid span. The key also serves as the name in the error, as it does in
// UnixMilliseconds.
std::int64_t Seconds(const wire::Object& data, std::string_view key) {
  const auto span = data.GetLong(key);
  base::bounds::Require(key, span, 0, base::bounds::kLongestSeconds);
  return span;
}

}  // namespace Envelope
