#pragma once

#include "server/game/referee.h"

namespace server {

// Plays by making up swipes, which are then treated as anybody's. Its skill runs from 0 to 1.
class Bot {
 public:
  Bot(float skill, base::Random& random) : skill(Clamp01(skill)), random(random) {}

  float ThinkingSeconds() const;
  StrikerInputValues Strike(const Conditions& conditions, const MatchTuning& tuning) const;

  float SaveChance(const StrikerOutputValues& shot) const;
  KeeperSwipe Keep(const StrikerOutputValues& shot, const KeeperCalculations& rules) const;

 private:
  Vec2 ChooseSpot(const Conditions& conditions, const GoalLimits& goal) const;
  float ChooseSide(const Conditions& conditions) const;
  Vec2 Blunder(Vec2 spot, float drift, const GoalLimits& goal) const;
  // Bell-shaped around 0, with a standard deviation of 1.
  float Wobble() const;

  float skill;
  base::Random& random;
};

}  // namespace server
