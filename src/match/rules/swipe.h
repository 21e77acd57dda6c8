#pragma once

#include <vector>

#include "match/rules/match_tuning.h"
#include "match/rules/shot_records.h"

// The points of a striker's swipe, in fractions of the viewport from its bottom left.
class SwipePath {
 public:
  // The least distance between recorded points, which keeps a trembling finger from adding length.
  static constexpr float RESOLUTION = 0.01f;

  explicit SwipePath(Vec2 start) : points{start}, extremeLeft(start), extremeRight(start) {}

  // True when the point was far enough from the last one to be recorded.
  bool Extend(Vec2 point);
  // Adds the point where the finger left, which counts for neither the length nor the extremes.
  void Close(Vec2 point) { points.push_back(point); }

  float GetLineLength() const { return lineLength; }
  Vec2 GetStartCoordinates() const { return points.front(); }
  Vec2 GetEndCoordinates() const { return points.back(); }
  Vec2 GetMedianCoordinates() const { return points[points.size() / 2]; }
  Vec2 GetAverageCoordinates() const;
  // The highest point after the first.
  Vec2 GetTopYPosition() const { return top; }
  Vec2 GetExteremeLeft() const { return extremeLeft; }
  Vec2 GetExteremeRight() const { return extremeRight; }
  const std::vector<Vec2>& GetAllDrawPoints() const { return points; }

 private:
  std::vector<Vec2> points;
  Vec2 extremeLeft;
  Vec2 extremeRight;
  Vec2 top{};
  float lineLength = 0;
};

// Bands of the screen from the bottom up: the ball, the grass, the goal mouth, just above it, the sky.
enum class SWIPE_REGION { A, B, C, D, E };

SWIPE_REGION GetRegion(float y);

// The class of a swipe, from the heights of its first, last and highest point.
SHOT_TYPES GetShot(float startY, float endY, float topY, float drawSpeed);

// Measures and classifies a closed swipe. The aim point and the flags are left to the caller.
StrikerInputValues MeasureSwipe(const SwipePath& path, float seconds, const StrikerSO& settings);
