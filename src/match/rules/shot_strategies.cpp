/*
 * Works out a shot in steps that all read and write the one shot record of the context. In the
 * first phase the aim is scattered and the speed settled; in the second the flight is built, and
 * in the third its meetings with the keeper's plane and the stoppers are found. Within the second
 * phase BasicCalculation has to come first, because it assigns the velocity and the duration that
 * curve and wind then add to and divide by. The wall step belongs after those two, as it replaces
 * the final x that they shift.
 */
#include "match/rules/shot_strategies.h"

#include "base/log.h"

namespace {

using Constants::BALL_RADIUS;

// Where a hopeless shot goes.
constexpr float kWideX = 4;
constexpr float kHighY = 3;

constexpr float kFastKickSpeed = 17;
// A ground shot faster than this skips off the grass.
constexpr float kSkipSpeed = 18;

// Zero counts as the right side, so a dead-centre shot still gets a direction.
float SideOf(float x) { return x < 0 ? -1 : 1; }

std::string Describe(Vec3 point) { return fmt::format("({}, {}, {})", point.x, point.y, point.z); }

}  // namespace

void AccuracyCalculationStrategy::SetUp() {
  const Vec2 aim = XY(shot.ballFinalPosition);
  Vec2 point = OutsideRandomization(aim, GetRandomPosition(aim));

  const Vec2 outerRegion = context.settings.accuracyAttribute.GetOuterRegion();
  // The axes are judged apart. With an outer region 3.5 wide, a point at x = -3.6 moves to -4 and
  // keeps its height unless that is too great as well. Only a point within both limits is
  // corrected towards the goal.
  const bool farWide = std::abs(point.x) > outerRegion.x;
  const bool farHigh = std::abs(point.y) > outerRegion.y;
  if (farWide) point.x = SideOf(point.x) * kWideX;
  if (farHigh) point.y = kHighY;
  if (!farWide && !farHigh) point += ErrorCorrection(point);
  shot.ballFinalPosition = {point, shot.ballFinalPosition.z};
  if (!farWide && !farHigh)
    base::log::Debug("After Accuracy the ball is in: {}", Describe(shot.ballFinalPosition));
}

Vec2 AccuracyCalculationStrategy::GetRandomPosition(Vec2 aim) {
  const Vec2 radius = context.settings.accuracyAttribute.GetAccuracyRadius();
  const float x = context.random.Range(aim.x - radius.x, aim.x + radius.x);
  const float y = context.random.Range(aim.y - radius.y, aim.y + radius.y);
  // The ball's centre cannot lie lower than its radius without sinking into the ground.
  return {x, std::max(y, BALL_RADIUS)};
}

// Luck alone does not bring in a shot that was aimed outside the frame.
Vec2 AccuracyCalculationStrategy::OutsideRandomization(Vec2 aim, Vec2 scattered) const {
  const GoalGeometry& goal = context.goal;
  // The side is that of the scattered point, not of the aim. If outer.right is 3, a scattered x of
  // 2.5 becomes 3, and -3.4 stays.
  if (goal.middle.IsBeside(aim.x)) {
    scattered.x = SideOf(scattered.x) * std::max(goal.outer.right, std::abs(scattered.x));
  }
  if (aim.y > goal.middle.top) scattered.y = std::max(scattered.y, goal.outer.top);
  return scattered;
}

Vec2 AccuracyCalculationStrategy::ErrorCorrection(Vec2 point) const {
  const GoalRectangle& inner = context.goal.inner;
  const Vec2 most = context.settings.accuracyAttribute.GetErrorCorrection();
  Vec2 correction{};
  if (point.x < inner.left) correction.x = std::min(most.x, inner.left - point.x + BALL_RADIUS);
  if (point.x > inner.right) correction.x = std::max(-most.x, inner.right - point.x - BALL_RADIUS);
  if (point.y > inner.top) correction.y = std::max(-most.y, inner.top - point.y - BALL_RADIUS);
  return correction;
}

void BasicCalculation::SetUp() {
  shot.ballActualSpeed = GetBallSpeed();
  shot.strikeType = shot.ballActualSpeed > kFastKickSpeed ? 1 : 0;
  Vec3& target = shot.ballFinalPosition;
  if (context.input.shotType == SHOT_TYPES::GROUNDED_OUT) target.x = SideOf(target.x) * kWideX;
  target.y = std::max(target.y, BALL_RADIUS);
}

float BasicCalculation::GetBallSpeed() const {
  const StrikerSO& settings = context.settings;
  const float fastest = settings.powerAttribute.GetMaxDrawSpeed();
  // A bent swipe is longer and so measures faster; its top speed lies beyond what a finger is credited with.
  const float fullPower = fastest + std::abs(2 * context.input.deltaX);
  // The cap leaves out the bend's extra, so a bent swipe cannot reach the top ball speed. With a
  // minimum of 1, a fastest of 3 and a deltaX of 0.25, full power is 3.5 and the best share is 2 /
  // 2.5 = 0.8.
  const float drawSpeed = std::min(context.input.drawSpeed, fastest);
  return Lerp(settings.lowerShootLim, settings.powerAttribute.GetMaxBallSpeed(),
              InverseLerp(settings.minDrawSpeed, fullPower, drawSpeed));
}

void BasicCalculation::UpdateVelocityAcceleration() {
  // The order matters: the launch height needs both the duration set here and the gravity set
  // next.
  CalculateInitialVelocity();
  CalculateGravity();
  const SHOT_TYPES type = context.input.shotType;
  if (type == SHOT_TYPES::GROUNDED_IN || type == SHOT_TYPES::GROUNDED_OUT) {
    shot.velocity.y = shot.ballActualSpeed > kSkipSpeed ? context.random.Range(1.0f, 4.0f) : 0;
    shot.ballFinalPosition.y = BALL_RADIUS;
  } else {
    CalculateBallYPosition();
  }
}

void BasicCalculation::CalculateInitialVelocity() {
  const Vec3 start = context.conditions.ballPosition;
  // The way is flat, so the ball's speed is its speed over the ground: 11 metres at 22 take 0.5
  // seconds. The vertical part of the velocity is filled in later. The speed and the distance must
  // both be above zero.
  const Vec3 way{shot.ballFinalPosition.x - start.x, 0, context.goal.size.goalPosition.z - start.z};
  shot.shotDuration = glm::length(way) / shot.ballActualSpeed;
  shot.velocity = way / shot.shotDuration;
}

void BasicCalculation::CalculateGravity() {
  const StrikerSO& settings = context.settings;
  const bool far = context.conditions.longDistance;
  const float least = far ? settings.minGravityLongDistance : settings.minGravity;
  const float most = far ? settings.maxGravityLongDistance : settings.maxGravity;
  const float pace =
      InverseLerp(settings.lowerShootLim, settings.powerAttribute.GetMaxBallSpeed(), shot.ballActualSpeed);
  const float fromBend = std::clamp(10 * context.input.deltaY, 0.0f, 2.0f);
  // A slow shot gets the most gravity and a fast one the least. With limits of 8 and 12, a pace of
  // 0.75 gives 9, and a deltaY of 0.15 adds 1.5 for 10.5.
  shot.gameGravity = std::max(least, std::min(Lerp(most, least, pace) + fromBend, most));
  shot.ballYMagnus = context.input.shotType == SHOT_TYPES::DIP_SHOT ? shot.gameGravity : 0;
}

// The launch does not allow for the dip, so a dipping shot lands below its aim.
void BasicCalculation::CalculateBallYPosition() {
  const float t = shot.shotDuration;
  // Solves height = v * t - g * t * t / 2 for v, with the start taken as height 0. For a height of
  // 2, a gravity of 10 and 0.5 seconds, v is 3.25 / 0.5 = 6.5.
  shot.velocity.y = (shot.ballFinalPosition.y + shot.gameGravity * t * t / 2) / t;
  if (shot.ballYMagnus != 0) shot.ballFinalPosition.y = context.GetBallY(t);
}

float CurveDistance(float deltaX, const PlayerAttribute::Curve& curve) {
  // The sign is kept, so a bend to the left gives a negative distance. A deltaX of 0.1 within the
  // clamp and a multiplier of 1.5 give 0.6.
  return 4 * std::clamp(deltaX, -curve.GetDxClamp(), curve.GetDxClamp()) * curve.GetCurveMultiplier();
}

void CurveCalculationStrategy::UpdateVelocityAcceleration() {
  shot.curvePoint = context.input.ballCurvePoint;
  const float distance = CurveDistance(context.input.deltaX, context.settings.curveAttribute);
  const float t = shot.shotDuration;
  // The acceleration grows evenly from zero to this value, which moves the ball by swing * t * t /
  // 6. That is exactly -distance, and cancels the sideways launch added below.
  const float swing = -6 * distance / (t * t);
  shot.velocity.x += distance / t;
  shot.acceleration.x += swing;
  // Flown in steps, the swing overshoots the aim a little.
  const float steps = t / kFlightStep;
  // This is the sum of the growing swing over whole steps. With 50 steps and a distance of 0.5 it
  // comes to -0.53, so the aim shifts by about -0.03.
  shot.ballFinalPosition.x += distance + (steps + 2) * (steps + 1) * swing * kFlightStep * kFlightStep / 6;
}

void WindCalculationStrategy::UpdateVelocityAcceleration() {
  const float drift = context.conditions.windDisplacement;
  shot.ballFinalPosition.x += drift;
  // A constant acceleration that covers the drift in the flight time: 0.5 metres in 0.5 seconds
  // need 4.
  shot.windAcc = 2 * drift / (shot.shotDuration * shot.shotDuration);
}

void WallCollisionStrategy::UpdateVelocityAcceleration() {
  const auto time = TimeOfHit();
  if (!time) return;
  const GamePlay::WallData& wall = context.conditions.wall;
  Vec3 hit = context.GetBallPosition(*time);
  // Only the first crossing of the wall's line is tried. A ball that passes before, behind or
  // above the wall there gets no bounce.
  if (std::abs(hit.z - wall.zPos) > wall.wallLength / 2 || hit.y > wall.wallHeight) return;
  // The sampled point may lie up to a step beyond the wall, so it is put back on its face.
  hit.x = SideOf(hit.x) * wall.collisionDistance;
  context.bounce = {hit, context.GetVelocityX(*time)};
  shot.ballFinalPosition.x = context.CrossingAt(context.goal.size.goalPosition.z).x;
}

std::optional<float> WallCollisionStrategy::TimeOfHit() const {
  using enum GamePlay::WallData::EnabledWall;
  const GamePlay::WallData& wall = context.conditions.wall;
  for (float t = 0; t < shot.shotDuration; t += kFlightStep) {
    const float x = context.GetBallX(t);
    // LEFT turns off the right wall's test and RIGHT the left's; any other type tests both.
    if ((wall.wallType != LEFT && x >= wall.collisionDistance) ||
        (wall.wallType != RIGHT && x <= -wall.collisionDistance)) {
      base::log::Debug("Time is: {}", t);
      return t;
    }
  }
  return std::nullopt;
}

void BallKeeperPlanePositionStrategy::Calculate() {
  shot.keeperShotDuration = context.TimeToReach(Constants::KEEPER_POSITION.z);
  shot.ballKeeperPlanePosition = context.CrossingAt(Constants::KEEPER_POSITION.z);
  base::log::Debug("FrontEnd ballKeeperPosition: {}", Describe(shot.ballKeeperPlanePosition));
  base::log::Debug("FrontEnd keeperShotDuration: {}", shot.keeperShotDuration);
}

void StopperCalculationStrategy::Calculate() {
  const Vec3 ball = context.CrossingAt(kStopperZPlane);
  const auto& stoppers = context.conditions.stoppers;
  // The first match in list order wins, and the index counts from 0 in that same list.
  const auto hit = std::ranges::find_if(
      stoppers, [&](const StopperBody& stopper) { return stopper.CheckCollision(ball.x, ball.y); });
  shot.stopperCollision = hit != stoppers.end();
  shot.stopperHitIndex = shot.stopperCollision ? static_cast<int>(hit - stoppers.begin()) : -1;
}
