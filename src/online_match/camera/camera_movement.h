#pragma once

#include "engine/world/lighting.h"
#include "online_match/camera/camera_state_info.h"

namespace GamePlayCamera {
class CameraStates;
}

// Drives the match camera through the views of a turn, in matches, practice and the simulation alike.
class CameraMovement : public engine::Behaviour {
 public:
  enum class CameraState {
    KEEPER,
    STRIKER,
    IDLE,
    STRIKER_CHASE,
    STRIKER_HALT,
    STRIKER_REPLAY,
    FOLLOW_KEEPER_BALL,
    // Entered only by ShowFinalView.
    FINAL
  };

  // Starts the state afresh. In IDLE, which is also the first state, the camera holds still.
  void SetState(CameraState next);
  CameraState GetState() const { return state; }
  const engine::Ref<engine::Camera>& GetCamera() const { return cameraStateInfo.camera; }

  // For the kick: leaves either idle view to follow the ball.
  void StartFollowing();
  // For the switch of turn.
  void ResetFollow() { SetState(CameraState::STRIKER); }
  // For a hit on the post.
  void StartShaking();
  // For the match's last banner: moves to the aiming view of the turn's spot, where the goal, its keeper
  // and the striker all stand below the banner, whatever the last view was.
  void ShowFinalView(Vec3 spot);

 private:
  void OnEnable() override;
  void OnFixedUpdate() override;
  CameraStateInfo ReadStateInfo() const;
  // Gives the world's light the look of the striker's or the keeper's view. Without switchesLighting, the
  // striker's look stays throughout.
  void SetLighting(bool isStriker) const;

  engine::Lighting strikerLighting = Field("strikerLighting");
  engine::Lighting keeperLighting = Field("keeperLighting");
  bool switchesLighting = Field("switchesLighting");
  CameraStateInfo cameraStateInfo = ReadStateInfo();

  CameraState state = CameraState::IDLE;
  std::shared_ptr<GamePlayCamera::CameraStates> cameraState;
};
