/*
 * Places the targets of a practice level and moves them along paths of corner points.
 * MovingBullsEye walks towards the point at moveIndex and, on arrival, calls the virtual
 * OnPointReached, in which the subclass sets the next index or swaps the path. SimpleMovement
 * turns round at the ends of its path, while ComplexMovement chains paths that share a corner. All
 * positions are local to the parent node.
 */
#include "practice/props/bulls_eyes.h"

#include "match/ball/ball.h"

using namespace TargetArea;
using enum MovementCombination;

namespace {

// Counts as arrival, so a target may turn this far short of its corner.
constexpr float kArrivalDistance = 0.1f;

// In the order in which a complex target prefers them.
constexpr std::array allMotions{&RectangleMotion,
                                &TriangleMotion,
                                &InvertedTriangleMotion,
                                &RightDiagonal,
                                &LeftDiagonal,
                                &HorizontalLinearMotion,
                                &NegativeHorizontalLinearMotion,
                                &ReverseHorizontalLinearMotion,
                                &ReverseNegativeHorizontalLinearMotion,
                                &VerticalLinearMotion,
                                &NegativeVerticalLinearMotion,
                                &ReverseVerticalLinearMotion,
                                &ReverseNegativeVerticalLinearMotion};

// Each way stands in exactly one pair. A new way has to be added here too, or it is never picked
// at random and has no partner.
constexpr std::array<std::pair<MovementCombination, MovementCombination>, 4> movementPairs{{
    {Horizontal, Neg_Horizontal},
    {Rev_Horizontal, Rev_Neg_Horizontal},
    {Vertical, Neg_Vertical},
    {Horiz_Vert, Neg_Horiz_Vert},
}};

Path GetMovePositions(MovementCombination way) {
  switch (way) {
    // Leaves the switch for the last return, which also serves a value outside the enum.
    case Horizontal: break;
    case Rev_Horizontal: return ReverseHorizontalLinearMotion;
    case Neg_Horizontal: return NegativeHorizontalLinearMotion;
    case Rev_Neg_Horizontal: return ReverseNegativeHorizontalLinearMotion;
    case Vertical: return VerticalLinearMotion;
    case Neg_Vertical: return NegativeVerticalLinearMotion;
    case Horiz_Vert: return {kTopRight, kTopLeft, kBottomLeft};
    case Neg_Horiz_Vert: return {kBottomLeft, kBottomRight, kTopRight};
  }
  return HorizontalLinearMotion;
}

}  // namespace

FixedBullsEye::FixedBullsEye(int quarter) { GetNode().SetLocalPosition(GetInRandomPositionInArea(quarter)); }

MovingBullsEye::MovingBullsEye(Path path, float speed) : movePositions(std::move(path)), speed(speed) {
  // Read from the member, because the parameter has been moved from by now. The path must not be
  // empty.
  const Vec2 first = movePositions.front();
  // The axes are drawn separately. For a first point at the top left, x falls between 0.2 and -2.6
  // and y between 0.2 and 0.7.
  GetNode().SetLocalPosition(
      {Mix(buffer, first.x, engine::Rng().Value()), Mix(buffer, first.y, engine::Rng().Value()), 0});
}

void MovingBullsEye::OnUpdate() {
  // A shot is judged a moment after it has crossed the line, and must find the target where the player saw
  // it.
  if (Scene().ball->GetNode().Position().z >= Constants::GoalZPlane) return;

  const Vec3 point{movePositions[moveIndex], 0};
  const Vec3 position = MoveTowards(GetNode().LocalPosition(), point, speed * engine::DeltaTime());
  GetNode().SetLocalPosition(position);
  if (glm::distance(position, point) < kArrivalDistance) OnPointReached();
}

SimpleMovement::SimpleMovement(MovementCombination way, float speed)
    : MovingBullsEye(GetMovePositions(way), speed) {}

MovementCombination SimpleMovement::GetRandomMovementCombination() {
  const auto& [one, other] = engine::Rng().Pick(movementPairs);
  return engine::Rng().Chance(0.5f) ? one : other;
}

MovementCombination SimpleMovement::GetCorrespondingPair(MovementCombination firstMove) {
  for (const auto& [one, other] : movementPairs) {
    if (firstMove == one) return other;
    if (firstMove == other) return one;
  }
  base::log::Error("No matching pair found!");
  return firstMove;
}

// A path of three points is visited as 0, 1, 2, 1, 0, 1. It needs at least two points, or the
// index would leave the path.
void SimpleMovement::OnPointReached() {
  if (moveIndex == (movingForward ? std::ssize(movePositions) - 1 : 0)) movingForward = !movingForward;
  moveIndex += movingForward ? 1 : -1;
}

ComplexMovement::ComplexMovement(float speed) : MovingBullsEye(*engine::Rng().Pick(allMotions), speed) {}

void ComplexMovement::OnPointReached() {
  if (++moveIndex < std::ssize(movePositions)) return;
  // Point 0 of the next path is the corner just reached, so the next update arrives there at once
  // and moves on to point 1.
  moveIndex = 0;
  if (FindNextMatchingMotion()) return;
  // Some path starts at every corner, so a new cycle always finds one.
  movementDoneList.clear();
  FindNextMatchingMotion();
}

// Takes the first unused path that starts where the current one ends. From the top left that is
// ReverseHorizontalLinearMotion, and NegativeVerticalLinearMotion once the former is in the list.
// Corners can be compared exactly because the paths share the same constants, and used paths are
// told apart by address.
bool ComplexMovement::FindNextMatchingMotion() {
  const auto next = std::ranges::find_if(allMotions, [this](const Path* path) {
    return path->front() == movePositions.back() && std::ranges::count(movementDoneList, path) == 0;
  });
  if (next == allMotions.end()) return false;
  movePositions = **next;
  movementDoneList.push_back(*next);
  return true;
}
