/*
 * Moves targets round a list of points and draws that list as a line. The constructors choose a
 * path and hand it to Follow, which puts the target on the first point; OnUpdate then walks it
 * point by point.
 */
#include "practice/goal_board/target.h"

#include "engine/time.h"

REGISTER_BEHAVIOUR(TargetLine);

using namespace TargetArea;

namespace {

constexpr float kSpeed = 0.75f;
constexpr Vec3 kLineOrigin{0, 1.16f, 52.55f};

}  // namespace

void TargetLine::SetLines(const Path& points) const {
  std::vector<Vec3> inWorld;
  for (const Vec2 point : points) inWorld.push_back(kLineOrigin + Vec3{point, 0});
  lineRenderer->GetObject().SetActive(true);
  lineRenderer->SetStyle(lineColor, lineWidth);
  lineRenderer->SetPoints(inWorld);
}

void TargetLine::ClearLine() const {
  lineRenderer->SetPoints({});
  lineRenderer->GetObject().SetActive(false);
}

void Target::Follow(Path path) {
  positionList = std::move(path);
  // The line is optional. The path is not: it must hold at least one point, for the target to
  // start on.
  if (const auto line = GetObject().Get<TargetLine>()) line->SetLines(positionList);
  node.SetLocalPosition({positionList.front(), 0});
}

void Target::OnUpdate() {
  if (positionList.empty()) return;
  const Vec3 point{positionList[index], 0};
  const Vec3 position = MoveTowards(node.LocalPosition(), point, kSpeed * engine::DeltaTime());
  node.SetLocalPosition(position);
  // The test relies on MoveTowards stopping exactly on the point. With four points the index runs
  // 0, 1, 2, 3, 0.
  if (position == point) index = (index + 1) % positionList.size();
}

LineTarget::LineTarget(int slot, bool vertical) {
  if (vertical) {
    Follow(slot == 0 ? VerticalLinearMotion : NegativeVerticalLinearMotion);
  } else {
    Follow(slot == 0 ? HorizontalLinearMotion : NegativeHorizontalLinearMotion);
  }
}

CircleTarget::CircleTarget() {
  constexpr std::array kClosedPaths{&RectangleMotion, &InvertedTriangleMotion, &TriangleMotion};
  Follow(*engine::Rng().Pick(kClosedPaths));
}
