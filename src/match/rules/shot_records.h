#pragma once

#include <vector>

#include "base/math.h"

// The four records that describe a turn: the striker's swipe, the shot it gives, the keeper's swipe and the
// verdict. The numbers of the enumerations travel on the wire.

// The class of a striker's swipe.
enum class SHOT_TYPES { GROUNDED_IN, GROUNDED_OUT, MID_AIR, LOFT, NON_RAYCAST, DIP_SHOT };

enum class END_POINT_REGION {
  IN_GOAL,
  UPPER_POST,
  LEFT_POST,
  RIGHT_POST,
  UPPER_OUT,
  LEFT_OUT,
  RIGHT_OUT,
  GROUNDED,
  GROUNDED_OUT,
  LEFT_GROUNDED_ERROR,
  RIGHT_GROUNDED_ERROR,
};

// The optional steps of the shot calculation.
enum class CALCULATION_FLAGS { ACCURACY, CURVE, WIND, WALL, KEEPER, STOPPER };

enum class SaveType { MISS = -6, HIT, STOPPER, TOO_EARLY, TOO_LATE, OUT, NOT_SAVE, SAVE };

// The dive regions of one half of the goal mouth; save_model.cpp draws the map.
enum class Anims { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, OUT };

// Sides as the striker sees them.
enum class Directions { LEFT = -1, RIGHT = 1 };

// Up to Switch these are kick styles; the others are special shots.
enum class ShotType {
  Medium,
  Fast,
  Rabona,
  Shoelace,
  Switch,
  Hologram,
  Camouflage,
  PowerShot,
  AccuracyShot,
  CurveShot,
  Smoke,
  Wall,
};

// A striker's swipe. Points and lengths are fractions of the viewport, from its bottom left.
struct StrikerInputValues {
  float drawSpeed = 0;
  float drawLength = 0;
  float deltaX = 0;          // The sideways bend; negative to the left.
  float deltaY = 0;          // An upward bend, which adds gravity.
  float ballCurvePoint = 0;  // How far up the swipe the bend lies.
  Vec2 startCoordinate{};
  Vec2 medianCoordinate{};
  Vec2 endCoordinate{};
  Vec3 ballFinalPos{};  // The point aimed at, on the goal plane.
  SHOT_TYPES shotType = SHOT_TYPES::GROUNDED_IN;
  END_POINT_REGION endPointRegion = END_POINT_REGION::IN_GOAL;
  std::vector<CALCULATION_FLAGS> calculationFlags;

  // A flag that is already there keeps its place.
  void AddFlag(CALCULATION_FLAGS flag);
};

// A calculated shot: all that the ball needs to fly it.
struct StrikerOutputValues {
  Vec3 velocity{};
  Vec3 acceleration{};  // The curve, as strong as it is at the end of the flight.
  Vec3 ballFinalPosition{};
  Vec3 ballKeeperPlanePosition{};
  float shotDuration = 0;        // From the kick to the goal plane.
  float keeperShotDuration = 0;  // From the kick to the keeper's plane.
  float gameGravity = 0;
  float curvePoint = 0;
  int strikeType = 0;  // 1 for a fast kick.
  bool stopperCollision = false;
  int stopperHitSpeed = 0;  // Soft, medium or strong.
  int stopperHitIndex = 0;  // -1 for none.
  int bullsTargetIndex = 0;
  bool willBullsEyeHit = false;
  float windAcc = 0;
  std::vector<int> move;  // The special shots in force, as ShotType numbers.
  int strikerAnim = 0;    // The kick style, as a ShotType number.
  int ballMockSpeed = 0;  // What the speed gauge shows.
  float ballActualSpeed = 0;
  float ballYMagnus = 0;  // The dip, as strong as it is at the end of the flight.

  float GroundSpeed() const { return glm::length(XZ(velocity)); }
  // False for numbers that no flight can be made of. Ask before playing a shot that came from outside.
  bool IsPlayable() const;
  void Print() const;
};

// A keeper's swipe, with the verdict reached on the keeper's own device. Points are screen positions.
struct KeeperInputValues {
  Vec2 startPosition{};
  Vec2 endPosition{};
  float swipeTime = 0;  // From the kick to the end of the swipe.
  SaveType save = SaveType::NOT_SAVE;
  Directions swipeDir = Directions::LEFT;
  float posX = 0;
};

// The verdict on a shot, and what the dive is made from.
struct KeeperOutputValues {
  SaveType save = SaveType::NOT_SAVE;
  Anims animIndex = Anims::A;
  float swipeAngle = 0;
  float swipeTime = 0;
  int swipe = 0;
  int timing = 0;
  float posX = 0;

  void Print() const;
};

// The records of the turn being played.
struct TurnRecords {
  StrikerInputValues strikerInputValues;
  StrikerOutputValues strikerOutputValues;
  KeeperInputValues keeperInputValues;
  KeeperOutputValues keeperOutputValues;
};

// The kick style with this number; Medium for a number that is none.
ShotType KickStyle(int strikerAnim);
// Seconds from the start of a kick's run-up to its contact with the ball.
float StrikerAnimDuration(int strikerAnim);
