#pragma once

#include <vector>

#include "base/math.h"

// The part of the goal mouth in which targets hang. Its points are measured from the middle of the mouth.
namespace TargetArea {

using Path = std::vector<Vec2>;

inline constexpr float width = 2.6f;  // From the middle.
inline constexpr float height = 0.7f;
inline constexpr float buffer = 0.2f;  // What a still target keeps from the two centre lines.
inline constexpr float kHitRadius = 0.48418605f;

inline constexpr Vec2 kTopRight{width, height};
inline constexpr Vec2 kBottomRight{width, -height};
inline constexpr Vec2 kBottomLeft{-width, -height};
inline constexpr Vec2 kTopLeft{-width, height};

inline const Path RectangleMotion{kTopRight, kTopLeft, kBottomLeft, kBottomRight, kTopRight};
inline const Path TriangleMotion{kTopRight, {0, -height}, kTopLeft, kTopRight};
inline const Path InvertedTriangleMotion{kBottomRight, {0, height}, kBottomLeft, kBottomRight};
inline const Path RightDiagonal{kBottomRight, kTopLeft};
inline const Path LeftDiagonal{kBottomLeft, kTopRight};
inline const Path HorizontalLinearMotion{kTopRight, kTopLeft};
inline const Path ReverseHorizontalLinearMotion{kTopLeft, kTopRight};
inline const Path NegativeHorizontalLinearMotion{kBottomRight, kBottomLeft};
inline const Path ReverseNegativeHorizontalLinearMotion{kBottomLeft, kBottomRight};
inline const Path VerticalLinearMotion{kTopRight, kBottomRight};
inline const Path ReverseVerticalLinearMotion{kBottomRight, kTopRight};
inline const Path NegativeVerticalLinearMotion{kTopLeft, kBottomLeft};
inline const Path ReverseNegativeVerticalLinearMotion{kBottomLeft, kTopLeft};

// A random point of a quarter: 0 upper right, 1 lower right, 2 upper left, 3 lower left. Otherwise the
// middle.
Vec3 GetInRandomPositionInArea(int quarter);

// Whether a ball is on a target, both in the world and whatever their depth. A hit makes its sound.
bool GetBallCollision(Vec3 target, Vec3 ball);

}  // namespace TargetArea
