/*
 * Converts the cloud slot's record to and from JSON bytes and stamps new records with the current
 * time.
 */
#include "identity/games_services/player_save_data.h"

#include "engine/time.h"

namespace Brellix::SignInServices {

PlayerSaveData PlayerSaveData::MadeNow(std::string userId) {
  return {std::move(userId), base::FormatTime(engine::Now(), "yyyy-MM-dd'T'HH:mm:ss.zzz'0000Z'")};
}

std::optional<PlayerSaveData> PlayerSaveData::FromBytes(base::ByteView bytes) {
  // An empty slot is a normal case, so it returns before the decoder could take it for corrupt
  // text.
  if (bytes.empty()) return std::nullopt;
  return base::Decode<PlayerSaveData>(base::AsText(bytes), "the cloud save");
}

base::Bytes PlayerSaveData::ToBytes() const {
  const std::string json = base::Encode(*this);
  return {json.begin(), json.end()};
}

}  // namespace Brellix::SignInServices
