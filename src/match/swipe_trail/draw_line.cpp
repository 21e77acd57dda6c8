/*
 * Turns the points of a swipe into two filled SVG outlines, a wide glow and a narrow core. Each
 * new point makes AddPoint smooth the whole list again and rebuild both outlines. The raw points
 * are kept unsmoothed, so the smoothing never piles up from one call to the next.
 */
#include "match/swipe_trail/draw_line.h"

#include <numbers>

#include "engine/animation/tween.h"
#include "engine/canvas/screen.h"

namespace {

// Each pass doubles the number of points: 10 become 20, then 40.
constexpr int kSmoothingPasses = 2;
constexpr int kCapSegments = 8;
// The bright core, as a share of the line's width.
constexpr float kCoreWidth = 0.4f;

// Cuts every corner, keeping the two ends.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  std::vector<Vec2> smooth{points.front()};
  for (std::size_t i = 1; i < points.size(); ++i) {
    // A segment from (0, 0) to (8, 0) gives (2, 0) and (6, 0), so the corner itself drops out.
    smooth.push_back(Mix(points[i - 1], points[i], 0.25f));
    smooth.push_back(Mix(points[i - 1], points[i], 0.75f));
  }
  smooth.push_back(points.back());
  return smooth;
}

// Up one edge, round the head and down the other edge, as an SVG path.
std::string Outline(const std::vector<Vec2>& spine, float halfWidth) {
  std::vector<Vec2> outline;
  std::vector<Vec2> otherEdge;
  Vec2 ahead{};
  for (std::size_t i = 0, last = spine.size() - 1; i <= last; ++i) {
    // Zero at the tail and 1 at the head; a quarter of the way along, the line already has half
    // its width.
    const float swell = std::sqrt(static_cast<float>(i) / last);
    ahead = Normalized(spine[std::min(i + 1, last)] - spine[i > 0 ? i - 1 : 0]) * halfWidth * swell;
    outline.push_back(spine[i] + Vec2{-ahead.y, ahead.x});
    otherEdge.push_back(spine[i] - Vec2{-ahead.y, ahead.x});
  }
  // Adds the inner points of a half circle about the head, 22.5 degrees apart. Both its ends are
  // already edge points.
  for (int i = 1; i < kCapSegments; ++i) {
    const float angle = std::numbers::pi_v<float> * i / kCapSegments;
    outline.push_back(spine.back() + Vec2{-ahead.y, ahead.x} * std::cos(angle) + ahead * std::sin(angle));
  }
  outline.insert(outline.end(), otherEdge.rbegin(), otherEdge.rend());

  const float height = engine::CanvasSize().y;
  std::string path;
  for (Vec2 point : outline)
    path += fmt::format("{}{:.1f} {:.1f}", path.empty() ? 'M' : 'L', point.x, height - point.y);
  return path + 'Z';
}

}  // namespace

void DrawLine::AddPoint(Vec2 point) {
  points.push_back(point);
  // One point has no direction, and Outline would divide by zero.
  if (points.size() < 2) return;
  std::vector<Vec2> spine = points;
  for (int pass = 0; pass < kSmoothingPasses; ++pass) spine = Smoothed(spine);
  GetObject().Set("glowPath", Outline(spine, lineThickness));
  GetObject().Set("corePath", Outline(spine, lineThickness * kCoreWidth));
}

void DrawLine::PlayFadeAnimation() {
  engine::FadeTo(GetObject().As<engine::Widget>(), 0, fadeSeconds)
      .SetEase(engine::Ease::InQuad)
      .OnComplete(this, [this] { GetObject().Destroy(); });
}

REGISTER_BEHAVIOUR(DrawLine);
