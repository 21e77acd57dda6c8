/*
 * Draws random places for still targets and tests a ball against a target by their distance in x
 * and y.
 */
#include "practice/props/target_area.h"

#include "engine/time.h"
#include "ui/sound/sound.h"

namespace TargetArea {

Vec3 GetInRandomPositionInArea(int quarter) {
  if (quarter < 0 || quarter > 3) return {};
  const float x = engine::Rng().Range(buffer, width);
  const float y = engine::Rng().Range(buffer, height);
  // Quarters 0 and 1 lie to the right and the even ones above, so 2 gives {-x, y}.
  return {quarter < 2 ? x : -x, quarter % 2 == 0 ? y : -y, 0};
}

bool GetBallCollision(Vec3 target, Vec3 ball) {
  // A ball exactly at the radius is a miss.
  const bool hit = glm::distance(XY(target), XY(ball)) < kHitRadius;
  if (hit) Sound::Play(AudioConstants::SCORE_POINTS);
  return hit;
}

}  // namespace TargetArea
