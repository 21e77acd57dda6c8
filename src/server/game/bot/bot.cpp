#include "server/game/bot/bot.h"

#include "match/rules/shot_context.h"

namespace server {
namespace {

constexpr float kShortestThought = 1.6f, kLongestThought = 3.8f;
// Anything aimed lower rolls along the ground.
constexpr float kLowestLift = 0.4f;
constexpr float kLowestSpot = 0.15f;
constexpr float kCheekyShotChance = 0.1f;

// A mistimed dive leaves this many seconds until the ball arrives.
constexpr float kFarTooEarly = 1.05f, kTooLate = 0.08f;

// How hard a shot is to save: 1 for an ordinary one.
float Difficulty(const StrikerOutputValues& shot) {
  const float pace = InverseLerp(12, 24, shot.ballActualSpeed);
  const float width = InverseLerp(0, 3, std::abs(shot.ballKeeperPlanePosition.x));
  const float curve = InverseLerp(0, 10, std::abs(shot.acceleration.x));
  const float trickery = static_cast<float>(shot.move.size());
  return 0.3f + 0.55f * pace + 0.65f * width + 0.3f * curve + 0.35f * trickery;
}

}  // namespace

float Bot::ThinkingSeconds() const { return random.Range(kShortestThought, kLongestThought); }

StrikerInputValues Bot::Strike(const Conditions& conditions, const MatchTuning& tuning) const {
  const float drift = WindDisplacement(conditions.wind);
  const float unsteadiness = Mix(0.5f, 0.05f, skill);
  Vec2 aim = ChooseSpot(conditions, tuning.goal);
  aim.x += Wobble() * unsteadiness - drift * Mix(0.5f, 1.0f, skill);
  aim.y += Wobble() * unsteadiness / 2;
  // Certain at no skill at all; it soon drops to the odd slip that anybody has.
  const float blunderChance = std::pow(1 - skill, 10.0f) + 0.12f * (1 - skill);
  if (random.Chance(blunderChance)) aim = Blunder(aim, drift, tuning.goal);

  const StrikerSO& settings = tuning.striker;
  const float effort = 0.85f + 0.3f * skill + 0.2f * Wobble();
  StrikerInputValues swipe{.drawSpeed = Mix(settings.minDrawSpeed, settings.maxDrawSpeed, effort),
                           .ballCurvePoint = settings.midCurvePoint,
                           .ballFinalPos = {aim, Constants::GoalZPlane},
                           .shotType = aim.y < kLowestLift ? SHOT_TYPES::GROUNDED_IN : SHOT_TYPES::MID_AIR};
  if (random.Chance(Mix(0.2f, 0.7f, skill))) swipe.deltaX = random.Range(-0.25f, 0.25f);
  return swipe;
}

float Bot::SaveChance(const StrikerOutputValues& shot) const {
  return std::pow(skill, 1.4f * Difficulty(shot));
}

KeeperSwipe Bot::Keep(const StrikerOutputValues& shot, const KeeperCalculations& rules) const {
  const KeeperSwipe best = rules.BestSwipe();
  if (random.Chance(SaveChance(shot))) return best;

  KeeperSwipe wrongWay = best, early = best, late = best;
  const float length = glm::distance(best.start, best.end);
  // The keeper faces the striker: a swipe towards the ball's x takes him away from the ball.
  wrongWay.end = best.start + Vec2{std::copysign(length, shot.ballKeeperPlanePosition.x), 0};
  wrongWay.end.y += length * random.Range(-0.5f, 0.3f);
  early.swipeTime = shot.keeperShotDuration - kFarTooEarly;
  late.swipeTime = shot.keeperShotDuration - kTooLate;

  // Some mistakes still stop a ball that comes straight at him; leaving early never does.
  const KeeperSwipe mistake = random.Pick(std::array{wrongWay, wrongWay, late, early});
  return rules.Judge(mistake).output.save == SaveType::SAVE ? early : mistake;
}

Vec2 Bot::ChooseSpot(const Conditions& conditions, const GoalLimits& goal) const {
  if (!conditions.targets.empty()) return random.Pick(conditions.targets);
  const float height = random.Range(kLowestSpot, goal.goalHeight * 0.8f);
  if (random.Chance(kCheekyShotChance * (1 - skill))) return {0, height};
  const float outwards = random.Range(Mix(0.35f, 0.6f, skill), 0.82f);
  return {ChooseSide(conditions) * outwards * goal.goalWidth / 2, height};
}

// A good player shoots past the wall, or else with the wind.
float Bot::ChooseSide(const Conditions& conditions) const {
  const auto& wall = conditions.stoppers;
  const float better = wall.empty() ? conditions.wind : -(wall.front().x + wall.back().x);
  if (better != 0 && random.Chance(skill)) return std::copysign(1.0f, better);
  return random.Chance(0.5f) ? 1.0f : -1.0f;
}

// Over the bar, or wide on a side from which no wind carries it back.
Vec2 Bot::Blunder(Vec2 spot, float drift, const GoalLimits& goal) const {
  if (random.Chance(0.5f)) return {spot.x, goal.goalOuterLimitsHeight};
  return {std::copysign(goal.goalOuterLimitsWidth / 2, drift != 0 ? drift : spot.x), spot.y};
}

float Bot::Wobble() const {
  float sum = 0;
  for (int draw = 0; draw < 3; ++draw) sum += random.Range(-1.0f, 1.0f);
  return sum;
}

}  // namespace server
