#include "match/rules/swipe.h"

#include <array>
#include <limits>
#include <numeric>

namespace {

constexpr std::array kRegionBounds{0.0f, 0.25f, 0.41f, 0.57f, 0.67f, 1.0f};
constexpr float DRAWSPEED_LOFT_LIMIT = 1.5f;
// A swipe that begins and ends within one frame has no measurable duration.
constexpr float kShortestSwipe = 0.001f;

struct Bend {
  float deltaX = 0;
  float ratio = 0;  // Its height, as a share of the swipe's rise.
};

// How high `height` lies as a share of `rise`. Over no rise at all, a point above the start lies beyond any
// share and one below it short of any; one level with it has none.
float RiseShare(float height, float rise) {
  constexpr float kBeyond = std::numeric_limits<float>::infinity();
  if (rise != 0) return height / rise;
  return height > 0 ? kBeyond : height < 0 ? -kBeyond : 0;
}

// The bend is at whichever of the leftmost and the rightmost point lies farther from the chord.
Bend FindBend(const SwipePath& path) {
  const Vec2 start = path.GetStartCoordinates();
  const Vec2 chord = path.GetEndCoordinates() - start;
  const Vec2 across = Normalized(Vec2{chord.y, -chord.x});
  const Vec2 left = path.GetExteremeLeft() - start;
  const Vec2 right = path.GetExteremeRight() - start;
  const float toLeft = std::abs(glm::dot(left, across));
  const float toRight = std::abs(glm::dot(right, across));
  const bool bendsLeft = toLeft > toRight;
  return {bendsLeft ? -toLeft : toRight, RiseShare((bendsLeft ? left : right).y, chord.y)};
}

// The least wins where the two limits cross.
float ClampCurvePoint(float ratio, const StrikerSO& settings) {
  return std::max(settings.minCurvePoint, std::min(ratio, settings.maxCurvePoint));
}

}  // namespace

bool SwipePath::Extend(Vec2 point) {
  const float distance = glm::distance(points.back(), point);
  if (distance <= RESOLUTION) return false;
  lineLength += distance;
  points.push_back(point);
  if (point.y > top.y) top = point;
  if (point.x < extremeLeft.x) extremeLeft = point;
  if (point.x > extremeRight.x) extremeRight = point;
  return true;
}

Vec2 SwipePath::GetAverageCoordinates() const {
  return std::accumulate(points.begin(), points.end(), Vec2{}) / static_cast<float>(points.size());
}

SWIPE_REGION GetRegion(float y) {
  for (std::size_t band = 0; band + 1 < kRegionBounds.size(); ++band) {
    if (kRegionBounds[band] < y && y <= kRegionBounds[band + 1]) return static_cast<SWIPE_REGION>(band);
  }
  return SWIPE_REGION::A;
}

SHOT_TYPES GetShot(float startY, float endY, float topY, float drawSpeed) {
  using enum SHOT_TYPES;
  using enum SWIPE_REGION;
  const SWIPE_REGION start = GetRegion(startY);
  const SWIPE_REGION end = GetRegion(endY);
  if (end < GetRegion(topY)) return DIP_SHOT;
  if (start == A && end == C) return NON_RAYCAST;
  if (start == end) return endY <= startY || start == A ? GROUNDED_OUT : GROUNDED_IN;
  if (start > end) return GROUNDED_OUT;
  if (end == B) return GROUNDED_IN;
  return drawSpeed > DRAWSPEED_LOFT_LIMIT ? MID_AIR : LOFT;
}

StrikerInputValues MeasureSwipe(const SwipePath& path, float seconds, const StrikerSO& settings) {
  StrikerInputValues swipe;
  swipe.drawLength = path.GetLineLength();
  swipe.shotType = SHOT_TYPES::GROUNDED_OUT;
  // A finger that only rested on the screen until the time was up scuffs the ball wide. Its points count as
  // the corner of the screen, so the trail's rightmost point lies above a swipe of no rise.
  if (swipe.drawLength <= settings.minLineLength) {
    swipe.ballCurvePoint = ClampCurvePoint(RiseShare(path.GetExteremeRight().y, 0), settings);
    return swipe;
  }

  swipe.drawSpeed = swipe.drawLength / std::max(seconds, kShortestSwipe);
  swipe.startCoordinate = path.GetStartCoordinates();
  swipe.medianCoordinate = path.GetMedianCoordinates();
  swipe.endCoordinate = path.GetEndCoordinates();

  const Bend bend = FindBend(path);
  const float size = std::min(std::abs(bend.deltaX), settings.deltaXMax);
  swipe.deltaX = size < settings.deltaXMin ? 0 : std::copysign(size, bend.deltaX);
  swipe.ballCurvePoint = ClampCurvePoint(bend.ratio, settings);
  swipe.shotType =
      GetShot(swipe.startCoordinate.y, swipe.endCoordinate.y, path.GetTopYPosition().y, swipe.drawSpeed);
  return swipe;
}
