#pragma once

#include "match/rules/keeper_calculations.h"
#include "server/content/content.h"
#include "server/game/conditions.h"

namespace server {

// The outcome of a shot.
struct Verdict {
  KeeperOutputValues save;
  float ballFromKeeper = 0;  // Where the ball passes him, sideways.
  bool scored = false;
};

// Turns one striker's swipes into shots and judges one keeper's attempts at them, by the rules that the
// clients know, and adds what only an online match has: boosters, kick styles, stoppers and targets.
class Referee {
 public:
  Referee(const Content& content, const UserDetails& striker, const UserDetails& keeper);

  // Both throw Refused for a swipe that no finger could have made. One that passes is safe to use.
  static void Check(const StrikerInputValues& swipe);
  static void Check(const KeeperInputValues& swipe);

  // `moves` are the consumables in force.
  StrikerOutputValues Shoot(StrikerInputValues swipe, const std::vector<int>& moves,
                            const Conditions& conditions, base::Random& random) const;
  // The keeper's own part is exactly what his client predicts.
  Verdict Judge(const StrikerOutputValues& shot, KeeperSwipe swipe, const Conditions& conditions) const;

  KeeperCalculations SaveRules(const StrikerOutputValues& shot) const;
  // The attempt of a keeper who lets the time run out.
  KeeperSwipe NoSwipe(const StrikerOutputValues& shot, float keeperX) const;

 private:
  StrikerSO BoostedBy(const std::vector<int>& moves) const;

  const MatchRules& rules;
  MatchTuning tuning;  // With the two players' levels.
  BallStats levels;    // The striker's own, with those of his ball.
};

}  // namespace server
