#pragma once

#include <memory>

#include "match/rules/shot_strategies.h"

// The strategies that a swipe's flags ask for, in the order in which they have to run.
class StrategyFactory {
 public:
  explicit StrategyFactory(ShotContext& context);

  void ProcessCalculations();

 private:
  std::vector<std::unique_ptr<ICalculationStrategy>> strategies;
};

// Turns a measured swipe, with its aim point and flags, into a shot. `settings` carries the striker's levels.
StrikerOutputValues CalculateShot(const StrikerInputValues& input, const StrikerSO& settings,
                                  const GoalGeometry& goal, const ShotConditions& conditions,
                                  base::Random& random);
