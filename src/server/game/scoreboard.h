#pragma once

#include <optional>
#include <vector>

#include "core/records/protocol/match_protocol.h"
#include "server/game/side.h"

namespace server {

// The results of a match's shots, and what the mode makes of them. The two sides shoot in turn.
class Scoreboard {
 public:
  explicit Scoreboard(GameModes mode) : mode(mode) {}

  void Record(Side striker, bool scored) { shots[striker].push_back(scored); }

  std::optional<Side> Winner() const;
  // Whether the next shot can end the match, one way or the other.
  bool IsDecisive(Side striker) const;

  int ShotCount() const { return static_cast<int>(shots.first.size() + shots.second.size()); }
  int Goals(Side side) const;
  // 1 for each shot that scored, 0 for each that did not.
  const std::vector<int>& History(Side side) const { return shots[side]; }
  // The list that the side's score card shows during the next turn.
  std::vector<int> Marks(Side side) const;

 private:
  bool HasWon(Side side) const;
  int Streak(Side side) const;

  GameModes mode;
  PerSide<std::vector<int>> shots;
};

}  // namespace server
