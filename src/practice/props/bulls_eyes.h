#pragma once

#include "match/dependency_manager.h"
#include "practice/props/target_area.h"

// The ways that a simple target can take. Those that mirror each other are paired in SimpleMovement.
enum class MovementCombination {
  Horizontal,
  Rev_Horizontal,
  Neg_Horizontal,
  Rev_Neg_Horizontal,
  Vertical,
  Neg_Vertical,
  Horiz_Vert,
  Neg_Horiz_Vert,
};

// A target of a practice level. Its parent lies in the middle of the goal mouth.
class BullsEyeBase : public SceneObjectController {
 public:
  bool GetBallCollision(Vec3 ball) const { return TargetArea::GetBallCollision(GetNode().Position(), ball); }
  using SceneObjectController::GetNode;
};

// Hangs still, somewhere in its quarter of the goal.
class FixedBullsEye : public BullsEyeBase {
 public:
  explicit FixedBullsEye(int quarter);
};

// Travels from point to point of a path, having started somewhere on the way to the first.
class MovingBullsEye : public BullsEyeBase {
 protected:
  MovingBullsEye(TargetArea::Path path, float speed);

  // Chooses the next point.
  virtual void OnPointReached() = 0;

  TargetArea::Path movePositions;
  int moveIndex = 0;

 private:
  void OnUpdate() override;

  float speed;
};

// Goes back and forth along one path.
class SimpleMovement : public MovingBullsEye {
 public:
  SimpleMovement(MovementCombination way, float speed);

  static MovementCombination GetRandomMovementCombination();
  // The mirror image, for a second target.
  static MovementCombination GetCorrespondingPair(MovementCombination firstMove);

 private:
  void OnPointReached() override;

  bool movingForward = true;
};

// Goes on from the end of each path along another that starts there, and repeats none while it has the
// choice.
class ComplexMovement : public MovingBullsEye {
 public:
  explicit ComplexMovement(float speed);

 private:
  void OnPointReached() override;
  bool FindNextMatchingMotion();

  std::vector<const TargetArea::Path*> movementDoneList;
};
