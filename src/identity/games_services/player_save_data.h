#pragma once

#include <optional>
#include <string>

#include "base/record.h"

namespace Brellix::SignInServices {

// The content of the cloud slot, by which a fresh install finds the player's id again.
struct PlayerSaveData {
  std::string userId;
  std::string lastSaveUtc;

  static PlayerSaveData MadeNow(std::string userId);
  // Nothing for an empty slot, and for a corrupt one, which is logged.
  static std::optional<PlayerSaveData> FromBytes(base::ByteView bytes);
  base::Bytes ToBytes() const;

  RECORD_FIELDS(userId, lastSaveUtc)
};

}  // namespace Brellix::SignInServices
