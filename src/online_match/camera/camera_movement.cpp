/*
 * Steps one camera state object per fixed update and swaps it for another as the turn goes on.
 * `state` names the view and `cameraState` does the moving, so SetState and ShowFinalView change
 * both together. A state object copies the state info when it is made, so later changes reach only
 * its successors.
 */
#include "online_match/camera/camera_movement.h"

#include "core/records/constants.h"
#include "online_match/camera/camera_states.h"

REGISTER_BEHAVIOUR(CameraMovement);

namespace {

using namespace GamePlayCamera;
using enum CameraMovement::CameraState;

std::shared_ptr<CameraStates> MakeState(CameraMovement::CameraState state, const CameraStateInfo& info) {
  switch (state) {
    case KEEPER: return std::make_shared<KeeperIdleState>(info);
    case STRIKER: return std::make_shared<StrikerIdleState>(info);
    case STRIKER_CHASE: return std::make_shared<StrikerChaseState>(info);
    case STRIKER_HALT: return std::make_shared<StrikerHaltState>(info);
    case STRIKER_REPLAY: return std::make_shared<StrikerReplayState>(info);
    case FOLLOW_KEEPER_BALL: return std::make_shared<FollowKeeperBallState>(info);
    // Null keeps the camera still. FINAL needs a spot, so ShowFinalView builds its state instead.
    case IDLE:
    case FINAL: break;
  }
  return nullptr;
}

}  // namespace

CameraStateInfo CameraMovement::ReadStateInfo() const {
  const auto node = GetObject().As<engine::Node>();
  return {.camera = node.Get<engine::Camera>(),
          .cameraTransform = node,
          .ballTransform = Field("ball"),
          .strikerConstants = Field("strikerConstants"),
          .keeperConstants = Field("keeperConstants"),
          .deadZone = Field("deadZone"),
          .goalPosition = Field("goalPosition"),
          .keeperPosition = Constants::KEEPER_POSITION,
          .strikerPosition = Constants::STRIKER_POSITION};
}

void CameraMovement::SetState(CameraState next) {
  state = next;
  cameraState = MakeState(next, cameraStateInfo);
  // Chase, halt and replay keep the light of the view before them.
  if (next == STRIKER || next == KEEPER) SetLighting(next == STRIKER);
}

void CameraMovement::StartFollowing() {
  if (state == STRIKER) {
    SetState(STRIKER_CHASE);
  } else if (state == KEEPER) {
    SetState(FOLLOW_KEEPER_BALL);
  }
}

void CameraMovement::ShowFinalView(Vec3 spot) {
  state = FINAL;
  cameraState = std::make_shared<FinalViewState>(cameraStateInfo, spot);
  SetLighting(true);
}

void CameraMovement::StartShaking() {
  if (cameraState) StartRoutine(CameraStates::CameraShake(cameraState));
}

void CameraMovement::OnEnable() { SetLighting(state != KEEPER && state != FOLLOW_KEEPER_BALL); }

void CameraMovement::OnFixedUpdate() {
  if (!cameraState) return;
  // Taken before the step, since StrikerHaltState derives its direction from it: a last step from
  // z 10 to 10.2 makes the halt end at 11.2.
  cameraStateInfo.previousPosition = cameraStateInfo.cameraTransform.Position();
  cameraState->Update();
}

void CameraMovement::SetLighting(bool isStriker) const {
  engine::SetWorldLighting(isStriker || !switchesLighting ? strikerLighting : keeperLighting);
}
