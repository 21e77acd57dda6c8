#pragma once

#include <optional>
#include <string>

#include "base/files.h"
#include "base/record.h"
#include "core/records/protocol/sfs_custom.h"

namespace server {

// How likely a round is to be played in wind, in fog, and against stoppers, each from 0 to 1.
struct ConditionChances {
  float wind = 0;
  float fog = 0;
  float stoppers = 0;
  RECORD_FIELDS(wind, fog, stoppers)
};

// What the owner of a server may choose. Catalogues, prices, rewards and pacing are in its data files.
struct Config {
  // Where the players are stored. With no folder they are kept in memory and end with the server.
  base::Path dataFolder;
  base::Path contentFolder = base::AssetsFolder() / "server";
  // A server of its own refuses to start on damaged storage, for its owner to look at. The game's own, whose
  // player can mend no file, sets it aside and goes on from a copy of the last good one that it keeps.
  bool setsDamageAside = false;
  // Older clients are told to update.
  std::string oldestAppVersion = SFSCustom::APP_VERSION;

  // The rest replace what the data files say for a tier.

  // From 0, a bot that neither saves nor scores, to 1, one that saves all it can reach and seldom misses.
  std::optional<float> botSkill;
  // How long a player waits for a person before a bot steps in.
  std::optional<float> botWaitSeconds;
  std::optional<ConditionChances> conditions;
};

}  // namespace server
