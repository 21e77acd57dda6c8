#include "online_match/camera/camera_states.h"

namespace GamePlayCamera {
namespace {

using engine::kFixedStep;

constexpr float kShakeTime = 0.1f;
constexpr float kShakeFactor = 0.01f;
constexpr float kHaltPitchRate = 4;
// How far from the keeper to the ball the keeper's view looks.
constexpr float kBallShare = 0.75f;
// The share of the way to the final view that the camera covers in a second, nearly all of it in one.
constexpr float kFinalEaseRate = 5;
constexpr std::array kStrikerReplayPoints{Vec3(-8, 2.3f, 30), Vec3(8, 2.3f, 30)};

Vec3 GetXDir(float theta) { return {std::cos(theta), 0, std::sin(theta)}; }
Vec3 GetZDir(float theta) { return {std::sin(theta), 0, -std::cos(theta)}; }

}  // namespace

void CameraStates::Update() {
  if (canUpdate) UpdateFunction();
}

engine::Routine CameraStates::CameraShake(std::shared_ptr<CameraStates> state) {
  const engine::Node camera = state->camera;
  const Vec3 forward = camera.Forward();
  state->canUpdate = false;
  for (float time = 0; time < kShakeTime; time += engine::DeltaTime()) {
    const Vec3 jolt{engine::Rng().Range(-0.1f, 0.1f), engine::Rng().Range(-0.1f, 0.1f), 0};
    camera.LookAt(camera.Position() + forward + jolt * kShakeFactor);
    co_await engine::EndOfFrame();
  }
  camera.LookAt(camera.Position() + forward);
  state->canUpdate = true;
}

Vec3 CameraStates::TurnedOffset(Vec3 offset) const {
  return offset.x * GetXDir(info.theta) + offset.y * kUp + offset.z * GetZDir(info.theta);
}

void CameraStates::EasePitchToGoal(float share) const {
  Vec3 angles = camera.EulerAngles();
  const Vec3 wanted =
      camera.LookAtClamp(info.goalPosition + VectorUp(info.strikerConstants.yLookConstraints), {1, 0, 0});
  // As angles: from just below level to just above it is a nod, not a somersault.
  angles.x = LerpAngle(angles.x, wanted.x, share);
  camera.SetEulerAngles(angles);
}

void StrikerIdleState::UpdateFunction() {
  const CameraConstants& view = info.strikerConstants;
  camera.SetPosition(ball.Position() + TurnedOffset(view.idleCamOffset));
  camera.LookAt(Lerp(info.goalPosition, ball.Position(), view.initialLookAtRatio));
  info.camera->SetFieldOfView(view.fieldOfView);
}

void FinalViewState::UpdateFunction() {
  const CameraConstants& view = info.strikerConstants;
  const float share = 1 - std::exp(-kFinalEaseRate * kFixedStep);
  camera.SetPosition(Lerp(camera.Position(), spot + TurnedOffset(view.idleCamOffset), share));
  lookPoint = Lerp(lookPoint, Lerp(info.goalPosition, spot, view.initialLookAtRatio), share);
  camera.LookAt(lookPoint);
  info.camera->SetFieldOfView(Lerp(info.camera->FieldOfView(), view.fieldOfView, share));
}

void StrikerChaseState::UpdateFunction() {
  const CameraConstants& view = info.strikerConstants;
  const Vec3 pace = view.followSpeed * kFixedStep;
  Vec3 position = camera.Position();
  if (std::abs(info.camera->WorldToViewport(ball.Position()).x - 0.5f) >= info.deadZone) {
    const float behindBall = ball.Position().x + TurnedOffset(view.idleCamOffset).x;
    position.x = Lerp(position.x, std::clamp(behindBall, -view.maxLimit.x, view.maxLimit.x), pace.x);
  }
  position.y = Lerp(position.y, view.maxLimit.y, pace.y);
  position.z = std::min(position.z + pace.z, view.maxLimit.z);
  camera.SetPosition(position);
  EasePitchToGoal(kFixedStep);
}

void StrikerHaltState::UpdateFunction() {
  camera.SetPosition(Lerp(camera.Position(), finalPosition, kFixedStep));
  EasePitchToGoal(kHaltPitchRate * kFixedStep);
}

void StrikerReplayState::UpdateFunction() {
  if (!std::exchange(isPlaced, true)) camera.SetPosition(engine::Rng().Pick(kStrikerReplayPoints));
  camera.LookAt(ball.Position());
}

void KeeperIdleState::UpdateFunction() {
  const CameraConstants& view = info.keeperConstants;
  info.camera->SetFieldOfView(view.fieldOfView);
  // Placed before it is turned, or its first step would look the wrong way.
  camera.SetPosition(info.keeperPosition + TurnedOffset(view.idleCamOffset * Vec3(1, 1, -1)));
  // The pitch is that of a look at the striker, and the yaw that of a look at the keeper.
  camera.LookAt(info.strikerPosition + VectorUp(view.yLookConstraints));
  camera.SetEulerAngles(camera.LookAtClamp(info.keeperPosition, {0, 1, 0}));
}

void FollowKeeperBallState::UpdateFunction() {
  if (ball.Position().z >= info.keeperConstants.maxLimit.z) return;
  camera.LookAt(Lerp(initialPosition, Mix(info.keeperPosition, ball.Position(), kBallShare), progress));
  progress += kFixedStep;
}

}  // namespace GamePlayCamera
