#pragma once

#include <optional>

#include "base/random.h"
#include "match/rules/goal_geometry.h"
#include "match/rules/shot_records.h"

// What happened to the ball since it was last asked.
struct FlightEvents {
  bool bounced = false;
  bool hitPost = false;  // Or the crossbar.
  bool hitNet = false;   // From inside the goal.
  bool hitNetOutside = false;
  bool hitStopper = false;
  bool hitKeeper = false;
  bool hitTarget = false;
  bool ended = false;  // Once for each flight. The ball may well go on rolling.
};

// Replays one calculated shot in fixed steps. It decides nothing: whether the ball goes in, hits a post or
// is blocked was settled by the calculation, and a save is reported to it.
class BallFlight {
 public:
  struct Surroundings {
    GoalGeometry goal;
    BallSO ballSettings;
    float backWallPosition;
  };

  // The ball starts from rest on the ground, at `start`.
  BallFlight(const StrikerOutputValues& shot, Vec3 start, const Surroundings& surroundings);

  void Step(float dt);
  // The keeper's hands reach the ball. `passesAt` is its x as measured from him.
  void KeeperBallCollision(Anims region, bool hasCaught, float passesAt, base::Random& random);
  // The ball runs into a keeper who lies beaten in its way, and loops over him. It goes in all the same.
  void GlanceOffKeeper();
  // The ball meets an obstacle that the calculation did not know of, whose front is at `z`.
  void BounceBack(float z);
  // Ends the flight now, unless it has ended.
  void End();
  FlightEvents TakeEvents();

  // For whatever else takes hold of the ball on its way.
  void UpdatePosition(Vec3 value) { position = value; }
  void UpdateVelocity(Vec3 value) { velocity = value; }
  void UpdateAcceleration(Vec3 value) { acceleration = value; }
  void KillDrag() { acceleration.z = 0; }
  void KillWind() { windAcc = 0; }
  // No more curve, dip or wind.
  void KillMagnus() { acceleration.x = windAcc = magnusY = 0; }
  void ResetGravity();
  // From here on the ball only falls.
  void KillAccleration();

  Vec3 Position() const { return position; }
  Vec3 Velocity() const { return velocity; }
  Vec3 Acceleration() const { return acceleration; }
  // How far the ball turned in the last step, in radians about the world's axes.
  Vec3 AngularDisplacement() const { return angularDisplacement; }
  float LocalTime() const { return localTime; }
  // False once the keeper holds the ball.
  bool Moving() const { return moving; }

 private:
  void Spin(float dt);
  void Integrate(float dt);
  void TouchGround();
  void CrossGoalLine(Vec3 from);
  // From the nearest point of a post or the bar to the ball's middle.
  float FrameDistance(Vec3 point) const;
  // Where the ball, on its way from one point to the next, first touches the frame.
  std::optional<Vec3> FrameContact(Vec3 from, Vec3 to) const;
  // Turns a ball that is bound for the frame where it touches it.
  void HitPost(Vec3 from);
  void TouchInnerNet();
  void TouchOuterNet();

  Surroundings around;
  StrikerOutputValues shot;
  BallRegion ballRegion;
  float ballGroundPos;

  Vec3 position;
  Vec3 velocity;
  Vec3 acceleration;
  Vec3 angularDisplacement{};
  float windAcc;
  float magnusY;
  float localTime = 0;

  bool moving = true;
  bool deacclerate = false;
  bool onGround = false;
  bool onGoalLine = false;
  bool meetsFrame = false;  // A ball bound for the frame has come to the goal line and not yet touched it.
  FlightEvents happened;    // Of those that happen once a flight.
  FlightEvents events;
};
