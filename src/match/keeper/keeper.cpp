/*
 * Leads the keeper through a turn: back to the middle, sideways in steps, then into the dive once
 * a verdict is in. Steps are routines that may overlap; what they have yet to cover is summed in
 * `stepLeft`, so the place where he will stand is known before they end. The online keeper ties
 * this to the match controller's events and sends out his steps and swipes.
 */
#include "match/keeper/keeper.h"

#include "ads_analytics/analytics/match_events.h"
#include "core/session/data_manager.h"
#include "match/game_manager.h"
#include "match/keeper/keeper_anim.h"
#include "match/keeper/keeper_input.h"

namespace {

using DataManager::GamePlayData::IsMyTurn;

// He stands this far behind the plane on which his hands meet the ball.
constexpr float kReach = 0.62f;
constexpr float kStepSeconds = 0.25f;

}  // namespace

// On his line until the first turn places him.
void Keeper::OnEnable() { GetNode().SetPosition(Constants::KEEPER_POSITION); }

// Stopping the routines cuts a step off before it can end its own animation, so that is done here.
// The speed is reset because a dive changes it.
void Keeper::ResetKeeper() {
  SetIdle();
  SetPosition();
  OnMovePlaced(false, 0);
  GetAnimator()->SetSpeed(1);
  KeeperMovementInput.Add(this, &Keeper::KeeperMovement);
  KeeperTurnActive.SafeInvoke();
}

void Keeper::SetPosition() {
  StopAllRoutines();
  // A stopped step no longer works off its share, which would otherwise shift StandingPosition for
  // good.
  stepLeft = 0;
  GetNode().SetPosition(Constants::KEEPER_POSITION + kForward * kReach);
  Face(Scene().BallSpot());
}

void Keeper::SetInputState() {
  // On the local player's own turn he shoots, and the keeper is the opponent's.
  if (!IsMyTurn) stateManager.SetState<KeeperInput>();
}

void Keeper::ReceivedKeeperResponse() {
  // A step under way is not cut short: the other device plays it whole, and both must show him in one place.
  OnMovePlaced(false, 0);
  // From here on no new step may start, or he would leave the place that the dive is planned from.
  KeeperMovementInput.RemoveAll(this);
  IgnoreMovementAction.SafeInvoke();
  GetAnimator()->SetTrigger(AnimationParams::SWITCH_ANIM);
  stateManager.SetState<KeeperAnim>();
}

// Any other number is dropped, as it would stretch the step by that factor.
void Keeper::MoveKeeper(int direction) {
  // His own device has moved him already.
  if (IsMyTurn && (direction == 1 || direction == -1)) StartRoutine(Move(direction));
}

Vec3 Keeper::StandingPosition() const { return GetNode().Position() + kRight * stepLeft; }

Vec3 Keeper::EndSteps() {
  // Has to be read before the remainder is cleared.
  const Vec3 standing = StandingPosition();
  StopAllRoutines();
  stepLeft = 0;
  return standing;
}

engine::Routine Keeper::Move(int direction) {
  OnMovePlaced(true, direction);
  const float step = static_cast<float>(direction) * Constants::kKeeperStepLength;
  // Entered whole before the first wait, so StandingPosition counts the full step from the start.
  stepLeft += step;
  for (float left = kStepSeconds; left > 0;) {
    co_await engine::NextFrame();
    // The last frame is cut to what is left: frames of 0.1 s move him for 0.1, 0.1 and 0.05 s,
    // which adds up to exactly one step.
    const float seconds = std::min(engine::DeltaTime(), left);
    left -= seconds;
    const float moved = step * seconds / kStepSeconds;
    stepLeft -= moved;
    // Moves on from wherever he is now, so that steps under way together add up.
    GetNode().SetPosition(GetNode().Position() + kRight * moved);
  }
  OnMovePlaced(false, 0);
}

void Keeper::OnMovePlaced(bool moving, int direction) const {
  GetAnimator()->SetBool(AnimationParams::MIRROR_ANIM, direction == 1);
  GetAnimator()->SetBool(AnimationParams::MOVE_ANIM, moving);
}

void KeeperGameplayBehaviour::OnEnable() {
  Keeper::OnEnable();
  const auto manager = GameManager::Instance();
  if (!manager) return;
  FollowConnection(*manager);
  manager->SwitchTurnAction.Add(this, &KeeperGameplayBehaviour::ResetKeeper);
  manager->OnStrikerResponseAction.Add(this, &Keeper::SetInputState);
  manager->OnKeeperSaveAction.Add(this, &Keeper::ReceivedKeeperResponse);
}

void KeeperGameplayBehaviour::ResetKeeper() {
  inputCanvas.SetActive(!IsMyTurn);
  Keeper::ResetKeeper();
}

// Unlike the base class, this does not start the dive: that waits for OnKeeperSaveAction. The
// swipe is copied first, so the match and the analytics get the same values even if a handler
// changes the records.
void KeeperGameplayBehaviour::ReportSwipe(float swipeDuration) {
  const KeeperInputValues swipe = Records().keeperInputValues;
  OnlineSession::PlayerSaveData.SafeInvoke(Records().keeperOutputValues);
  GameManager::Instance()->SendInputKeeperData(swipe);
  FirebaseUtils::KeeperSwipeEvent(swipe.startPosition, swipe.endPosition, swipe.swipeTime,
                                  Records().strikerOutputValues.shotDuration, swipeDuration, swipe.posX);
}

// He moves at once on this device, without waiting for the server.
void KeeperGameplayBehaviour::KeeperMovement(int direction) {
  Keeper::KeeperMovement(direction);
  Scene().Online()->SendKeeperMoved(direction);
}

REGISTER_BEHAVIOUR(Keeper);
REGISTER_BEHAVIOUR(KeeperGameplayBehaviour);
