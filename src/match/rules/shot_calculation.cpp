/*
 * Computes a shot by running a chosen list of strategies over one shared ShotContext. The swipe's
 * flags decide which strategies join, and the constructor decides their order.
 */
#include "match/rules/shot_calculation.h"

StrategyFactory::StrategyFactory(ShotContext& context) {
  using enum CALCULATION_FLAGS;
  const auto& flags = context.input.calculationFlags;
  // Flags are only looked up, so their order and any duplicates make no difference. With none set,
  // BasicCalculation runs alone.
  const auto has = [&](CALCULATION_FLAGS flag) { return std::ranges::find(flags, flag) != flags.end(); };
  if (has(ACCURACY)) strategies.push_back(std::make_unique<AccuracyCalculationStrategy>(context));
  strategies.push_back(std::make_unique<BasicCalculation>(context));
  if (has(CURVE)) strategies.push_back(std::make_unique<CurveCalculationStrategy>(context));
  if (has(WIND)) strategies.push_back(std::make_unique<WindCalculationStrategy>(context));
  if (has(WALL)) strategies.push_back(std::make_unique<WallCollisionStrategy>(context));
  if (has(KEEPER)) strategies.push_back(std::make_unique<BallKeeperPlanePositionStrategy>(context));
  if (has(STOPPER)) strategies.push_back(std::make_unique<StopperCalculationStrategy>(context));
}

void StrategyFactory::ProcessCalculations() {
  // Each phase finishes for all strategies before the next begins, so a strategy can build on what
  // the others did in an earlier phase.
  for (const auto& strategy : strategies) strategy->SetUp();
  for (const auto& strategy : strategies) strategy->UpdateVelocityAcceleration();
  for (const auto& strategy : strategies) strategy->Calculate();
}

StrikerOutputValues CalculateShot(const StrikerInputValues& input, const StrikerSO& settings,
                                  const GoalGeometry& goal, const ShotConditions& conditions,
                                  base::Random& random) {
  // The context refers to the arguments and lives only for this call; the finished shot is copied
  // out.
  ShotContext context{input, settings, goal, conditions, random};
  // The aim point goes in first, so the strategies start from it.
  context.shot.ballFinalPosition = input.ballFinalPos;
  StrategyFactory(context).ProcessCalculations();
  return context.shot;
}
