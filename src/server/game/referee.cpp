/*
 * Decides on the server what becomes of a shot and of the attempt to save it. The Check methods
 * refuse swipes that cannot be calculated with, and have to run before Shoot and Judge, which
 * merely limit the values. Shoot computes the flight of the ball from the swipe, the moves and the
 * conditions; Judge takes that result with the keeper's swipe and gives the verdict. The levels of
 * both players are fixed on construction, so a referee serves one striker and one keeper.
 */
#include "server/game/referee.h"

#include "match/rules/shot_calculation.h"
#include "match/rules/shot_keys.h"
#include "server/refused.h"

namespace server {
namespace {

// The ball speeds above which a stopper is hit with medium and with full force.
constexpr float kMediumHit = 15, kStrongHit = 19;
// By then the ball is dead, so a later swipe is no different.
constexpr float kLatestSwipeAfterArrival = 1;

bool Has(const std::vector<int>& moves, ShotType type) {
  return std::ranges::find(moves, static_cast<int>(type)) != moves.end();
}

// Clamping does not help against a NaN, which passes through it unchanged, so such values must be
// refused beforehand. Fields that are not floating point are left out at compile time.
void RequireFinite(const auto& record) {
  VisitKeys(record, []<class Field>(std::string_view key, Field field) {
    if constexpr (std::is_floating_point_v<Field>) {
      if (!std::isfinite(field)) throw Refused(fmt::format("\"{}\" is no number", key));
    }
  });
}

// An honest client stays within these limits by itself.
void Confine(StrikerInputValues& swipe, const StrikerSO& settings, const GoalGeometry& goal) {
  swipe.ballFinalPos = glm::clamp(swipe.ballFinalPos, goal.boundary.front(), goal.boundary.back());
  swipe.deltaX = std::clamp(swipe.deltaX, -settings.deltaXMax, settings.deltaXMax);
  swipe.ballCurvePoint = std::clamp(swipe.ballCurvePoint, settings.minCurvePoint, settings.maxCurvePoint);
  // No swipe measures an upward bend.
  swipe.deltaY = 0;
}

void ChooseSteps(StrikerInputValues& swipe, const ShotConditions& conditions, bool withWalls) {
  using enum CALCULATION_FLAGS;
  // The flags are set from scratch, so those that came with the swipe have no effect.
  swipe.calculationFlags = {ACCURACY, KEEPER, STOPPER};
  if (swipe.deltaX != 0) swipe.AddFlag(CURVE);
  if (conditions.windDisplacement != 0) swipe.AddFlag(WIND);
  if (withWalls) swipe.AddFlag(WALL);
}

int KickAnimation(const StrikerOutputValues& shot) {
  // If several of these moves are in play, the first in this order gives the animation.
  for (const ShotType style : {ShotType::Rabona, ShotType::Shoelace, ShotType::Switch}) {
    if (Has(shot.move, style)) return static_cast<int>(style);
  }
  return shot.strikeType;
}

// The gauge runs from the slowest shot there is to the fastest that this striker can hit.
int GaugeSpeed(float ballSpeed, const StrikerSO& settings) {
  const PlayerAttribute::Power& power = settings.powerAttribute;
  // The share of the way between the two real speeds is carried over to the displayed range. With
  // real speeds from 10 to 30 and a display from 40 to 120, a ball at 20 is halfway and shows 80.
  const float share = InverseLerp(settings.lowerShootLim, power.GetMaxBallSpeed(), ballSpeed);
  const float top = settings.mockBallTopSpeed.at(power.GetPowerLevel());
  return static_cast<int>(std::lround(Mix(settings.minMockBallSpeed, top, share)));
}

SaveType Outcome(const StrikerOutputValues& shot, SaveType attempt, bool withTargets) {
  // A stopper goes before everything else. Without targets the keeper's judgement stands; with
  // them only a save or a ball off goal does, and the rest depends on the target: a keeper who is
  // too late still gives a MISS if no target was hit.
  if (shot.stopperCollision) return SaveType::STOPPER;
  if (!withTargets || attempt == SaveType::SAVE || attempt == SaveType::OUT) return attempt;
  return shot.willBullsEyeHit ? SaveType::HIT : SaveType::MISS;
}

bool Scores(SaveType outcome) {
  using enum SaveType;
  // A keeper who dives too early or too late has let the ball in, so both count as goals.
  return outcome == NOT_SAVE || outcome == TOO_EARLY || outcome == TOO_LATE || outcome == HIT;
}

}  // namespace

Referee::Referee(const Content& content, const UserDetails& striker, const UserDetails& keeper)
    : rules(content.matches), tuning(content.tuning), levels(striker.ballDetails.selectedBall.stats) {
  // Player and ball add up: a ball with power 2 and a player at level 5 shoot with 7.
  levels.power += striker.userPlayingAttributes.power.playerLevel;
  levels.accuracy += striker.userPlayingAttributes.accuracy.playerLevel;
  levels.curve += striker.userPlayingAttributes.curve.playerLevel;
  tuning.keeper.SetPlayerGoalKeeping(keeper.userPlayingAttributes.goalKeeping.playerLevel);
}

void Referee::Check(const StrikerInputValues& swipe) {
  RequireFinite(swipe);
  // The class arrives as a number from the client, which need not be one of the enumerators.
  if (swipe.shotType < SHOT_TYPES::GROUNDED_IN || swipe.shotType > SHOT_TYPES::DIP_SHOT) {
    throw Refused("there is no such class of swipe");
  }
}

void Referee::Check(const KeeperInputValues& swipe) { RequireFinite(swipe); }

StrikerOutputValues Referee::Shoot(StrikerInputValues swipe, const std::vector<int>& moves,
                                   const Conditions& conditions, base::Random& random) const {
  // Comes first, because the limits in Confine and the calculation itself depend on the boosted
  // levels.
  const StrikerSO settings = BoostedBy(moves);
  const GoalGeometry goal(tuning.goal);
  ShotConditions pitch{.windDisplacement = WindDisplacement(conditions.wind)};
  for (const Vec3& stopper : conditions.stoppers) pitch.stoppers.push_back({.x = stopper.x});
  Confine(swipe, settings, goal);
  ChooseSteps(swipe, pitch, Has(moves, ShotType::Wall));

  StrikerOutputValues shot = CalculateShot(swipe, settings, goal, pitch, random);
  shot.move = moves;
  shot.strikerAnim = KickAnimation(shot);
  shot.ballMockSpeed = GaugeSpeed(shot.ballActualSpeed, settings);
  // Adds up to 0, 1 or 2: a ball at 15 gives 0, at 17 gives 1 and at 20 gives 2.
  shot.stopperHitSpeed = (shot.ballActualSpeed > kMediumHit) + (shot.ballActualSpeed > kStrongHit);
  const auto target = goal.FindTarget(conditions.targets, XY(shot.ballFinalPosition));
  // A ball that a stopper met hits no target, even if its final position lies on one. The index is
  // then -1.
  shot.willBullsEyeHit = target && !shot.stopperCollision;
  shot.bullsTargetIndex = shot.willBullsEyeHit ? *target : -1;
  return shot;
}

Verdict Referee::Judge(const StrikerOutputValues& shot, KeeperSwipe swipe,
                       const Conditions& conditions) const {
  // Swipe times are negative during the run-up. With an animation of 1 second and a flight of 0.8,
  // they are held between -1 and 1.8.
  swipe.swipeTime = std::clamp(swipe.swipeTime, -StrikerAnimDuration(shot.strikerAnim),
                               shot.shotDuration + kLatestSwipeAfterArrival);

  const SaveJudgement judgement = SaveRules(shot).Judge(swipe);
  KeeperOutputValues save = judgement.output;
  // The verdict on the goal must follow the final outcome, not the keeper's part alone, as a
  // stopper or a target may have changed it.
  save.save = Outcome(shot, save.save, !conditions.targets.empty());
  return {save, judgement.ballFromKeeper.x, Scores(save.save)};
}

KeeperCalculations Referee::SaveRules(const StrikerOutputValues& shot) const {
  return {shot, tuning, rules.keeperSpeedControl};
}

KeeperSwipe Referee::NoSwipe(const StrikerOutputValues& shot, float keeperX) const {
  // The time is a fixed share of the flight, so it grows with the duration of the shot.
  return {.swipeTime = shot.shotDuration * tuning.keeper.defaultSaveRatio, .keeperX = keeperX};
}

StrikerSO Referee::BoostedBy(const std::vector<int>& moves) const {
  const auto boosted = [&](int level, ShotType booster) {
    return level + (Has(moves, booster) ? rules.boosterLevels : 0);
  };
  // Works on a copy, so a booster lasts for this one shot and the next starts from the plain
  // levels.
  StrikerSO settings = tuning.striker;
  settings.SetStrikerAttribute(boosted(levels.power, ShotType::PowerShot),
                               boosted(levels.curve, ShotType::CurveShot),
                               boosted(levels.accuracy, ShotType::AccuracyShot));
  return settings;
}

}  // namespace server
