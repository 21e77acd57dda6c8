/*
 * Plays the striker's kick and lets the animation decide when the ball leaves. Enabling the state
 * subscribes to the contact event and starts the kick; the event then calls ShootShot, and
 * disabling undoes both. In an online match the striker's own device also watches the ball: until
 * the keeper's verdict is in, a flight that nears its end is reset and kicked again. Once the
 * verdict is in, the keeper is released a single time and the replays stop.
 */
#include "match/striker/striker_anim.h"

#include "ads_analytics/analytics/match_events.h"
#include "core/session/data_manager.h"
#include "match/ball/ball.h"
#include "match/game_manager.h"
#include "match/keeper/keeper.h"
#include "match/striker/striker.h"
#include "online_match/camera/camera_movement.h"
#include "practice/simulation/simulation_manager.h"
#include "ui/animations/progress.h"
#include "ui/sound/sound.h"

namespace {

using DataManager::GamePlayData::IsMyTurn;

constexpr char kContactEvent[] = "ShootShot";
constexpr int kNoKick = -1;
constexpr float kGazeSeconds = 0.5f;
// The striker looks well beyond his aim, so that the keeper can read it from afar.
constexpr Vec3 kGazeExaggeration{2, 1.5f, 1};

}  // namespace

void StrikerAnimDefination::EnableState() {
  Scene().striker->GetAnimator()->On(kContactEvent).Add(this, &StrikerAnimDefination::ShootShot);
  PlayAnimation();
}

void StrikerAnimDefination::DisableState() {
  // Without this the handler would stay on the striker's animator, and the next kick would call it
  // too.
  Scene().striker->GetAnimator()->On(kContactEvent).RemoveAll(this);
  ResetAnimation();
  ICharacterState::DisableState();
}

void StrikerAnimDefination::PlayAnimation() {
  const auto animator = Scene().striker->GetAnimator();
  animator->SetSpeed(1);
  // ChooseKick does more than pick a number in StrikerAnim: it also starts the gaze, so a replay
  // repeats that as well.
  animator->SetInteger(AnimationParams::SHOOT_ANIM, static_cast<int>(KickStyle(ChooseKick())));
}

void StrikerAnimDefination::ResetAnimation() {
  DataManager::UIData::currentShot = 0;
  // Stops the gaze before the target goes back, or it would go on moving it.
  StopAllRoutines();
  Scene().strikerTarget.SetPosition(Constants::KEEPER_POSITION);
  Scene().striker->GetAnimator()->SetInteger(AnimationParams::SHOOT_ANIM, kNoKick);
}

void StrikerAnimDefination::ShootShot() {
  Scene().ball->GetBall()->ShootBall();
  Sound::Play(AudioConstants::BALL_KICK);
}

int StrikerAnim::ChooseKick() {
  const StrikerOutputValues& shot = Records().strikerOutputValues;
  StartRoutine(LookAtFinalPosition(Scene().strikerTarget.Position(), shot.ballFinalPosition));
  if (const auto& turn = Scene().Online()->switchTurnData) DataManager::UIData::currentShot = turn->move;
  return shot.strikerAnim;
}

void StrikerAnim::ShootShot() {
  StrikerAnimDefination::ShootShot();
  if (IsMyTurn) GameManager::Instance()->OnShotSpeed.SafeInvoke(Records().strikerOutputValues.ballMockSpeed);
}

// Only leaves a mark; OnUpdate acts on it.
void StrikerAnim::ReceivedKeeperResponse() {
  responseReceived = true;
  base::log::Debug("Response Recieved$${}", responseReceived);
}

void StrikerAnim::OnUpdate() {
  // After the release this return also keeps ResetOnLag from running, so the ball can finish its
  // flight.
  if (!IsMyTurn || keeperReleased) return;
  ResetOnLag();
  if (responseReceived) {
    base::log::Debug("{} ##$$inside keeper ", Records().strikerOutputValues.shotDuration);
    keeperReleased = true;
    Scene().keeper->ReceivedKeeperResponse();
  }
}

void StrikerAnim::ResetOnLag() {
  const auto ball = Scene().ball->GetBall();
  // With a share of 0.8, a shot of 1 second is replayed once the ball's time passes 0.8.
  if (ball->GetLocalTime() <= Records().strikerOutputValues.shotDuration * Constants::kReplayShare) return;
  ResetAnimation();
  ball->ResetBall();
  // Has to follow ResetAnimation, which stops all routines and would end this one.
  StartRoutine(PlayShoot());
}

engine::Routine StrikerAnim::PlayShoot() {
  // The animator has to see the idle state for a frame, or it would not start the kick anew.
  co_await engine::NextFrame();
  Scene().cam->SetState(CameraMovement::CameraState::STRIKER_REPLAY);
  FirebaseUtils::StrikerReplay();
  PlayAnimation();
}

engine::Routine StrikerAnim::LookAtFinalPosition(Vec3 initial, Vec3 final) {
  // The points are captured by value, since the callback runs after this function has returned. An
  // aim at x = 3, y = 2 draws the gaze to 6 and 3.
  return Progress(kGazeSeconds, [=](float t) {
    Scene().strikerTarget.SetPosition(Lerp(initial, final * kGazeExaggeration, t));
  });
}

int SimulationStrikerAnim::ChooseKick() { return Scene().session.As<SimulationManager>()->GetAnim(); }
