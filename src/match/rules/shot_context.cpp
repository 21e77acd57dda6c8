/*
 * Predicts where the ball is at a given time or plane, from the values the strategies have put
 * into the shot. Sideways, upward and forward motion are worked out separately, and CrossingAt
 * joins them and adds a bounce off a side wall.
 */
#include "match/rules/shot_context.h"

namespace {

constexpr float kDipBounce = 0.6f;

}  // namespace

bool IsLongDistance(Vec3 ballPosition) {
  // The cut lies halfway between the two distances, and a ball exactly on it counts as near.
  const auto [near, far] = Constants::KEEPER_BALL_DISTANCE_ARRAY;
  return Constants::KEEPER_POSITION.z - ballPosition.z > (near + far) / 2;
}

float WindDisplacement(float wind) {
  const float strength = std::abs(wind);
  // Only these exact strengths move the ball: -30 gives -2 metres, while 25 gives 0.
  const float metres = strength == 20 ? 1 : strength == 30 ? 2 : strength == 50 ? 3 : 0;
  return std::copysign(metres, wind);
}

// The curve term is the push integrated twice, and GetVelocityX holds the same push integrated
// once, so the two must change together.
float ShotContext::GetBallX(float t) const {
  // The curve grows steadily from nothing at the kick.
  const float curve = shot.acceleration.x * (t / shot.shotDuration) * t * t / 6;
  return conditions.ballPosition.x + shot.velocity.x * t + curve + shot.windAcc * t * t / 2;
}

float ShotContext::GetBallY(float t) const {
  const float ground = conditions.ballPosition.y;
  if (shot.ballYMagnus == 0) {
    return ground + std::max(shot.velocity.y * t - shot.gameGravity * t * t / 2, 0.0f);
  }
  float y = ground;
  float rise = shot.velocity.y;
  // Steps are whole, so a time of 0.05 s takes three. At time 0 the loop is skipped, which also
  // avoids dividing by it.
  for (float elapsed = 0; elapsed < t;) {
    elapsed += kFlightStep;
    const float fall = shot.gameGravity + shot.ballYMagnus * elapsed / t;
    rise -= fall * kFlightStep;
    y += rise * kFlightStep - fall * kFlightStep * kFlightStep / 2;
    if (y < ground) {
      // A ball falling at 5 leaves the ground at 3.
      rise *= -kDipBounce;
      y = ground;
    }
  }
  return y;
}

// The forward speed is constant, which lets TimeToReach invert this with one division.
float ShotContext::GetBallZ(float t) const { return conditions.ballPosition.z + shot.velocity.z * t; }

float ShotContext::GetVelocityX(float t) const {
  // As the curve grows from nothing at the kick, its push so far is that of half its present size.
  const float curve = shot.acceleration.x * (t / shot.shotDuration) * t / 2;
  return shot.velocity.x + curve + shot.windAcc * t;
}

Vec3 ShotContext::CrossingAt(float z) const {
  Vec3 crossing = GetBallPosition(TimeToReach(z));
  // A bounce beyond the plane has not happened yet. After one, the sideways speed turns round and
  // shrinks: at 4 m/s and a factor of 0.5, the ball is 0.6 m back after 0.3 s, wind aside. Height
  // is unaffected.
  if (bounce && bounce->position.z <= z) {
    const float since = (z - bounce->position.z) / shot.velocity.z;
    crossing.x = bounce->position.x + shot.windAcc * since * since / 2 -
                 bounce->xVelocity * conditions.wall.bounceFactor * since;
  }
  return crossing;
}
