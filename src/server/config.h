#pragma once

#include <cstdint>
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

// What one client may cost the server, so that nobody can slow down, starve or exhaust it for the others. The
// game's own client stays far inside every one of them.
struct Limits {
  // The largest body of a request, as it travels and once inflated, and the most values that it may hold. The
  // game's requests are under 5 kB; a body of nulls this size takes well under a millisecond to decode.
  int largestRequest = 64 << 10;
  int mostValues = 4096;

  // The work that one connection may cause in a tick: a unit for each request, and one more for each
  // `bytesPerWorkUnit` of its body. What exceeds it waits for the next tick. A player in a match sends a few
  // requests a second, and at home a burst of eight.
  int workPerTick = 8;
  int bytesPerWorkUnit = 4096;
  // And one more for each so many player records that it reads or writes: the list of two hundred friends
  // costs what fifty requests do, and an ordinary request, which reads its sender, nothing more.
  int recordsPerWorkUnit = 4;
  // What the connections of one address may cause together in a tick: the game's two, of four players behind
  // one router. The machine's own address, whose games and benches share it, and the process have no such
  // limit.
  int workPerAddress = 64;
  // A connection whose requests have waited this long keeps sending more than it may, and is dismissed.
  double longestBacklogSeconds = 2;

  // A connection whose last requests were all refused, this many running, asks for nothing that it may have:
  // it is dismissed, as a flooder is. So many a second of the run are forgiven, so that only a client that is
  // refused fast is dismissed; the game's own client is seldom refused twice in a row.
  int mostRefusalsRunning = 64;
  double refusalsForgivenPerSecond = 4;
  // What the log may say of one address, or of one connection inside the process: this many lines at once,
  // and one more every `logLineSeconds`. A client that is refused again and again, however fast, cannot fill
  // the disk; the next line that gets through tells how many were left out.
  int logLinesAtOnce = 20;
  double logLineSeconds = 6;

  // What one connection may hold of requests not yet read, a partial frame included: two of the largest.
  int mostWaitingBytes = 2 * (largestRequest + 5);
  // A frame that has begun must be whole this soon, wherever the connection is.
  double longestPartialFrameSeconds = 10;
  // The unread requests of all connections together. Beyond it, the connections that hold most are closed.
  std::int64_t mostWaitingBytesInAll = 32 << 20;
  // What may wait to be sent to a client that does not read, beyond what the system buffers. The largest
  // replies, the catalogues, are a few kilobytes.
  std::int64_t mostUnsentBytes = 256 << 10;

  // The connections that one address may hold at once; the machine's own and the process have no such limit.
  // The game holds one, and two for a moment as it moves between the zones, so this is a crowd behind one
  // router. Without it one client could take every descriptor with connections that speak once in a while,
  // and then the players at home would be shed for it and new ones never let in.
  int mostConnectionsPerAddress = 64;

  // When descriptors run out, connections quiet this long outside a zone, and then at home, give way to new
  // ones. One that has only just come in is still saying hello.
  double quietSecondsBeforeShedding = 2;

  // New user ids from one address: this many at once, and then one more every `newIdSeconds`. A family on one
  // connection starts a few; a script that makes thousands takes coins that nobody earned.
  int newIdsAtOnce = 10;
  double newIdSeconds = 60;
};

// What the owner of a server may choose. Catalogues, prices, rewards and pacing are in its data files.
struct Config {
  // Where the players are stored. With no folder they are kept in memory and end with the server.
  base::Path dataFolder;
  base::Path contentFolder = base::AssetsFolder() / "server";
  // Where pushes go to the installs of players who are away, a subfolder for each push token. Without one, a
  // friend who is away cannot be challenged.
  base::Path pushFolder;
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

  Limits limits;
};

}  // namespace server
