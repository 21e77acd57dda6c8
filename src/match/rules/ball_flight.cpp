#include "match/rules/ball_flight.h"

#include "core/records/constants.h"

namespace {

constexpr float kFallGravity = -10;
constexpr float kDrag = 2 * 0.038013272f;
constexpr float kBackWallBounce = 0.2f;
constexpr float kObstacleBounce = 0.5f;
constexpr float kKeeperBounce = 0.6f;
// The hands arrive in the frame nearest to the moment, which may be a step before the ball reaches the
// keeper's line; it is carried on to the line, so that it turns back at the glove rather than in front of it.
constexpr float kMostKeeperCatchUp = 0.05f;
// Enough to clear a lying keeper, and too little to reach the bar.
constexpr float kGlanceSpeed = 5, kGlanceRise = 4.5f;
// How gently the net hands the ball back.
constexpr float kNetPush = 0.5f;
// The roof of the net reaches a little beyond the posts.
constexpr float kRoofHalfWidth = 3.1f;
// A flight that touches nothing ends this long after it should have reached the goal.
constexpr float kOvertime = 0.5f;
// Behind the goal the wind no longer acts, and a little farther on the ball slows down.
constexpr float kWindShadowZ = 54.45f;
constexpr float kSlowDownZ = 55;

void ReportOnce(bool& happened, bool& event) {
  if (!std::exchange(happened, true)) event = true;
}

}  // namespace

BallFlight::BallFlight(const StrikerOutputValues& shot, Vec3 start, const Surroundings& surroundings)
    : around(surroundings),
      shot(shot),
      ballRegion(around.goal.GetRegionInGoal(shot.ballFinalPosition.x, shot.ballFinalPosition.y)),
      ballGroundPos(start.y),
      position(start),
      velocity(shot.velocity),
      acceleration(shot.acceleration - kUp * shot.gameGravity),
      windAcc(shot.windAcc),
      magnusY(shot.ballYMagnus) {}

FlightEvents BallFlight::TakeEvents() { return std::exchange(events, {}); }

void BallFlight::Step(float dt) {
  if (!moving) return;
  const Vec3 from = position;
  localTime += dt;
  Spin(dt);
  Integrate(dt);
  TouchGround();
  CrossGoalLine(from);
  if (localTime >= shot.shotDuration + kOvertime) {
    deacclerate = true;
    End();
  }
  if (position.z > kSlowDownZ) deacclerate = true;

  const float behindLine = position.z - around.goal.size.goalPosition.z;
  if (ballRegion == BallRegion::INSIDE || ballRegion == BallRegion::COLLIDE_IN) {
    if (behindLine > 0) TouchInnerNet();
  } else if (behindLine > 0 && behindLine < around.goal.size.goalDepth) {
    TouchOuterNet();
  }

  if (shot.stopperCollision && position.z > kStopperZPlane) {
    BounceBack(kStopperZPlane);
    events.hitStopper = true;
  }
  if (shot.willBullsEyeHit && behindLine > 0) ReportOnce(happened.hitTarget, events.hitTarget);
}

void BallFlight::Spin(float dt) {
  const Vec3 roll = 4 * dt * Vec3{velocity.z, 0, velocity.x};
  if (position.y <= ballGroundPos) {
    angularDisplacement = glm::clamp(Vec3{roll.x, 0, -roll.z}, -0.3f, 0.3f);
    return;
  }
  angularDisplacement = glm::clamp(roll, -0.1f, 0.1f);
  if (std::abs(acceleration.x) >= 0.5f) {
    const float sideSpin = Lerp(0.1f * acceleration.x, acceleration.x, shot.shotDuration);
    angularDisplacement.y = std::clamp(sideSpin, -0.45f, 0.45f);
  }
}

void BallFlight::Integrate(float dt) {
  // The curve and the dip both grow over the flight.
  const float progress = localTime / shot.shotDuration;
  velocity.y += (acceleration.y - magnusY * progress) * dt;
  velocity.x += acceleration.x * progress * dt;
  if (position.z <= kWindShadowZ) velocity.x += windAcc * dt;
  position += velocity * dt;

  if (position.z > around.backWallPosition && velocity.z > 0) velocity.z *= -kBackWallBounce;
  if (deacclerate) velocity -= X_Z(velocity * glm::min(glm::abs(velocity) * kDrag * dt, 1.0f));
}

void BallFlight::TouchGround() {
  const bool wasOnGround = std::exchange(onGround, position.y < ballGroundPos);
  if (!onGround) return;
  if (!wasOnGround) events.bounced = true;
  position.y = ballGroundPos;
  if (velocity.y < 0) velocity.y *= -around.ballSettings.ballBounce;
}

void BallFlight::CrossGoalLine(Vec3 from) {
  // A fast ball covers more than the width of the line in one step, so the whole step is tested.
  const float line = around.goal.size.goalPosition.z;
  const float reach = Constants::BALL_RADIUS + around.goal.size.poleRadius;
  const bool touches =
      std::max(from.z, position.z) > line - reach && std::min(from.z, position.z) < line + reach;
  // A ball that is rolling back out of the net is nowhere near the post it came in by, and one that the
  // keeper has touched is bound for the frame no longer.
  const bool boundForFrame =
      velocity.z > 0 && (ballRegion == BallRegion::COLLIDE_OUT || ballRegion == BallRegion::COLLIDE_IN);
  if (touches && !onGoalLine) {
    KillAccleration();
    meetsFrame = boundForFrame;
  }
  onGoalLine = touches;
  if (meetsFrame && boundForFrame) HitPost(from);
}

float BallFlight::FrameDistance(Vec3 point) const {
  const GoalRectangle& frame = around.goal.middle;
  const float inFront = point.z - around.goal.size.goalPosition.z;
  const auto post = [&](float x) {
    return glm::length(Vec3(point.x - x, point.y - std::clamp(point.y, 0.0f, frame.top), inFront));
  };
  const float bar =
      glm::length(Vec3(point.x - std::clamp(point.x, frame.left, frame.right), point.y - frame.top, inFront));
  return std::min({bar, post(frame.left), post(frame.right)});
}

std::optional<Vec3> BallFlight::FrameContact(Vec3 from, Vec3 to) const {
  const float touching = around.goal.size.ballRadius + around.goal.size.poleRadius;
  const auto along = [&](float share) { return Lerp(from, to, share); };
  constexpr int kSamples = 32, kHalvings = 12;
  float before = 0;
  for (int sample = 0; sample <= kSamples; ++sample) {
    float after = static_cast<float>(sample) / kSamples;
    if (FrameDistance(along(after)) > touching) {
      before = after;
      continue;
    }
    for (int i = 0; i < kHalvings; ++i) {
      const float middle = (before + after) / 2;
      (FrameDistance(along(middle)) > touching ? before : after) = middle;
    }
    return along(after);
  }
  // A flight that passes a little wide of the frame still strikes it where it crosses the line, as the
  // calculation has it.
  const float line = around.goal.size.goalPosition.z;
  if (to.z >= line) return along(InverseLerp(from.z, to.z, line));
  return std::nullopt;
}

void BallFlight::HitPost(Vec3 from) {
  const std::optional<Vec3> contact = FrameContact(from, position);
  if (!contact) return;
  meetsFrame = false;
  position = *contact;
  const float bounce = around.ballSettings.poleCollisionBounce;
  if (ballRegion == BallRegion::COLLIDE_OUT) {
    velocity.z *= -bounce;
    deacclerate = true;
    events.hitPost = true;
    End();
  } else {
    if (around.goal.GetRegionInRegion2(position.x, shot.ballFinalPosition.y) == SubCollisions::TOP_POLE) {
      velocity.y = -std::abs(velocity.y);
    } else {
      velocity.x *= -bounce;
    }
    events.hitPost = true;
  }
}

void BallFlight::TouchInnerNet() {
  const float radius = around.ballSettings.maxRadius;
  const GoalGeometry& goal = around.goal;
  const float back = goal.size.goalPosition.z + goal.size.goalDepth - radius;
  const float left = goal.middle.left + radius;
  const float right = goal.middle.right - radius;
  if (position.z < back && position.x > left && position.x < right) return;

  if (position.z >= back) velocity = {0, velocity.y, -kNetPush};
  if (position.x <= left) velocity.x = kNetPush;
  if (position.x >= right) velocity.x = -kNetPush;
  position = {std::clamp(position.x, left, right), position.y, std::min(position.z, back)};
  KillAccleration();
  ReportOnce(happened.hitNet, events.hitNet);
  End();
}

void BallFlight::TouchOuterNet() {
  const GoalRectangle& frame = around.goal.middle;
  if (position.y >= frame.top) return;
  const auto near = [&](float a, float b) { return std::abs(a - b) < around.ballSettings.maxRadius; };
  if (near(position.y, frame.top) && std::abs(position.x) < kRoofHalfWidth) {
    velocity = {0, 1, 1};
    position.y = frame.top;
  } else if (near(position.x, frame.left)) {
    velocity = {-kNetPush, velocity.y, 0.3f};
  } else if (near(position.x, frame.right)) {
    velocity = {kNetPush, velocity.y, 0.3f};
  } else {
    return;
  }
  KillAccleration();
  ReportOnce(happened.hitNetOutside, events.hitNetOutside);
  End();
}

void BallFlight::BounceBack(float z) {
  position.z = z - 0.1f;
  velocity *= -kObstacleBounce;
  KillAccleration();
}

void BallFlight::KeeperBallCollision(Anims region, bool hasCaught, float passesAt, base::Random& random) {
  End();
  if (shot.stopperCollision || happened.hitKeeper) return;
  ReportOnce(happened.hitKeeper, events.hitKeeper);
  const float keeperLine = Constants::KEEPER_POSITION.z;
  if (velocity.z > 0 && position.z < keeperLine &&
      keeperLine - position.z < velocity.z * kMostKeeperCatchUp) {
    position += velocity * ((keeperLine - position.z) / velocity.z);
  }
  KillAccleration();
  ballRegion = BallRegion::OUT;
  deacclerate = true;

  const Vec3 v = velocity * kKeeperBounce;
  switch (region) {
    using enum Anims;
    case A:
    case B: velocity = {0.5f * v.x, 1.2f * std::abs(v.y), -0.5f * v.z}; break;
    case C:  // Tipped over the bar.
      velocity = {0.2f * v.x, 6, 0.2f * v.z};
      break;
    case E:
    case F: velocity = {-0.5f * v.x, 1.3f * std::abs(v.y), -0.5f * v.z}; break;
    case J: velocity = {-0.6f * v.x, random.Range(0.0f, 1.0f), -0.4f * v.z}; break;
    case K: velocity = {(passesAt < 0 ? -0.5f : 0.5f) * std::abs(v.x), -std::abs(v.y), -0.5f * v.z}; break;
    case M:
    case N:
    case O: velocity = {0.6f * v.x, random.Range(0.0f, 3.0f), -0.3f * v.z}; break;
    case D:
    case G:
    case H:
    case I:
    case L:
    case P: moving = !hasCaught; [[fallthrough]];
    case Q: velocity = {v.x, v.y, -0.2f * v.z}; break;
    default: base::log::Error("Unhandled Ball Reflection: {}", static_cast<int>(region)); velocity = v;
  }
}

void BallFlight::GlanceOffKeeper() {
  // A ball that is bound for a post has to meet it as calculated.
  if (ballRegion != BallRegion::INSIDE || velocity.z <= kGlanceSpeed) return;
  ReportOnce(happened.hitKeeper, events.hitKeeper);
  KillAccleration();
  velocity = X_Z(velocity) * (kGlanceSpeed / velocity.z) + kUp * kGlanceRise;
}

void BallFlight::ResetGravity() { acceleration = kUp * kFallGravity; }

void BallFlight::KillAccleration() {
  KillMagnus();
  ResetGravity();
}

void BallFlight::End() { ReportOnce(happened.ended, events.ended); }
