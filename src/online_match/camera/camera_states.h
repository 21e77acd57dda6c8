#pragma once

#include "online_match/camera/camera_state_info.h"

namespace GamePlayCamera {

// Places and turns the match camera during one phase of a turn.
class CameraStates {
 public:
  explicit CameraStates(const CameraStateInfo& info)
      : info(info), camera(info.cameraTransform), ball(info.ballTransform) {}
  virtual ~CameraStates() = default;

  // One fixed step, unless a shake is playing.
  void Update();
  // Keeps `state` alive, so that the shake ends properly even when the state is replaced.
  static engine::Routine CameraShake(std::shared_ptr<CameraStates> state);

 protected:
  virtual void UpdateFunction() = 0;

  // An offset of the striker's views in the world, where its z points back from the goal.
  Vec3 TurnedOffset(Vec3 offset) const;
  // Tilts a share of the way towards looking at the goal, leaving yaw and roll alone.
  void EasePitchToGoal(float share) const;

  const CameraStateInfo info;
  const engine::Node camera;
  const engine::Node ball;

 private:
  bool canUpdate = true;
};

// The aiming view, from behind the ball.
class StrikerIdleState : public CameraStates {
 public:
  using CameraStates::CameraStates;

 private:
  void UpdateFunction() override;
};

// Eases from wherever the camera is to the aiming view of a spot, and stays there.
class FinalViewState : public CameraStates {
 public:
  FinalViewState(const CameraStateInfo& info, Vec3 spot) : CameraStates(info), spot(spot) {}

 private:
  void UpdateFunction() override;

  const Vec3 spot;
  Vec3 lookPoint = camera.Position() + camera.Forward() * glm::distance(camera.Position(), info.goalPosition);
};

// Moves in after the kicked ball.
class StrikerChaseState : public CameraStates {
 public:
  using CameraStates::CameraStates;

 private:
  void UpdateFunction() override;
};

// Lets the chase run out, a metre further on.
class StrikerHaltState : public CameraStates {
 public:
  using CameraStates::CameraStates;

 private:
  void UpdateFunction() override;

  Vec3 finalPosition = camera.Position() + Normalized(camera.Position() - info.previousPosition);
};

// Watches the ball from one side of the pitch.
class StrikerReplayState : public CameraStates {
 public:
  using CameraStates::CameraStates;

 private:
  void UpdateFunction() override;

  bool isPlaced = false;
};

// The keeper's view, from behind the goal.
class KeeperIdleState : public CameraStates {
 public:
  using CameraStates::CameraStates;

 private:
  void UpdateFunction() override;
};

// Turns the keeper's view after the incoming ball.
class FollowKeeperBallState : public CameraStates {
 public:
  using CameraStates::CameraStates;

 private:
  void UpdateFunction() override;

  Vec3 initialPosition = camera.Position() + camera.Forward();
  float progress = 0;
};

}  // namespace GamePlayCamera
