#include "net/requests/envelope.h"

#include "core/session/data_manager.h"
#include "net/connection/smart_fox_connection.h"

namespace Envelope {

wire::Object Addressed(std::string_view module, std::string_view operation, wire::Object keys) {
  keys.Put(NetworkConstants::DATABASE_OPERATION_ON_MODULE, module);
  keys.Put(NetworkConstants::DATABASE_OPERATION_TYPE, operation);
  return keys;
}

// The sender first, then the feature's keys, then the module and the operation.
void Send(std::string_view extension, std::string_view module, std::string_view operation,
          wire::Object keys) {
  wire::Object message{{NetworkConstants::USER_ID, DataManager::UIData::user_id}};
  for (const auto& [key, value] : keys.Entries()) {
    if (key != NetworkConstants::USER_ID) message.Put(key, value);
  }
  SmartFoxConnection::Send(extension, Addressed(module, operation, std::move(message)));
}

UserDetails UnpackProfile(const wire::Object& data) {
  auto profile = Unpack<UserDetails>(data);
  if (profile.userId.empty()) throw wire::Error("the profile belongs to nobody");
  RequireInRange("selectedKitType", profile.selectedKitType, 0, 1);
  RequireInRange("level", profile.level, 0);
  RequireInRange("totalMatchPlayed", profile.totalMatchPlayed, 0);
  // Far more practice levels than anyone plays, and far from the end of the counter.
  constexpr int kMostLevels = 1'000'000;
  RequireInRange("careerModeLevel", profile.careerModeLevel, 0, kMostLevels);
  RequireInRange("careerModeRealLevelIndex", profile.careerModeRealLevelIndex, 0, kMostLevels);
  return profile;
}

void RequireSoundSeason(const SeasonObject& season) {
  const auto levels = std::ssize(season.seasonRewards);
  if (levels == 0 || std::ssize(season.premiumRewards) != levels)
    throw wire::Error("the season's tracks differ");
  RequireInRange("currentLevel", season.currentLevel, 0, levels - 1);
  RequireInRange("currentPoints", season.currentPoints, 0);
  RequireInRange("seasonNumber", season.seasonNumber, 0);
}

void RequireInRange(std::string_view what, std::int64_t number, std::int64_t min, std::int64_t max) {
  if (number < min || number > max)
    throw wire::Error(fmt::format("\"{}\": {} is out of range", what, number));
}

}  // namespace Envelope
