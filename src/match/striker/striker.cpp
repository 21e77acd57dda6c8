#include "match/striker/striker.h"

#include "core/session/data_manager.h"
#include "match/game_manager.h"
#include "match/striker/striker_anim.h"
#include "match/striker/striker_input.h"

namespace {

// Where the kicks are animated to find the ball.
constexpr Vec3 kBallInKickClips{0.426f, 0, 1.811f};

}  // namespace

using DataManager::GamePlayData::IsMyTurn;

void Striker::ResetValues() {
  StopAllRoutines();
  SetIdle();
  SetPosition();
}

void Striker::SetPosition() const {
  GetNode().SetPosition(Scene().BallSpot() + Constants::StrikerBallOffset);
  Face(Scene().tuning.goal.goalPosition);
  // Facing the goal from a spot to the side turns him away from the ball, so his figure steps back in line.
  const Vec3 ball = GetNode().ToLocal(Scene().BallSpot());
  GetAnimator()->GetObject().As<engine::Node>().SetLocalPosition(X_Z(ball - kBallInKickClips));
}

void GameplayBehaviour::OnEnable() {
  const auto manager = GameManager::Instance();
  if (!manager) return;
  FollowConnection(*manager);
  manager->SwitchTurnAction.Add(this, &GameplayBehaviour::ResetValues);
  manager->SwitchTurnAction.Add(this, &GameplayBehaviour::SetInputState);
  manager->OnStrikerResponseAction.Add(this, &GameplayBehaviour::ReceiveStrikerData);
  manager->OnKeeperResponseAction.Add(this, &GameplayBehaviour::ReceivedKeeperResponse);
  manager->OnTimeOutAction.Add(this, &GameplayBehaviour::SetIdle);
}

void GameplayBehaviour::ResetValues() {
  Striker::ResetValues();
  inputCanvas.SetActive(IsMyTurn);
}

void GameplayBehaviour::SetInputState() {
  if (IsMyTurn) stateManager.SetState<GamePlayStrikerInput>();
}

void GameplayBehaviour::ReceiveStrikerData() { stateManager.SetState<StrikerAnim>(); }

// The verdict can overtake the shot, which the striker's own device holds back for a moment.
engine::Routine GameplayBehaviour::StopReplayAnimation() {
  co_await engine::Until([this] { return static_cast<bool>(stateManager.Current<StrikerAnim>()); });
  stateManager.Current<StrikerAnim>()->ReceivedKeeperResponse();
}

void PracticBehaviour::SetInputState() { stateManager.SetState<PracticeModeStrikerInput>(); }

void PracticBehaviour::ReceiveStrikerData() { stateManager.SetState<GamePlay::PracticeStrikerAnim>(); }

void SimulationBehaviour::ResetValues() {
  Striker::ResetValues();
  inputCanvas.SetActive(IsMyTurn);
}

void SimulationBehaviour::SetInputState() { stateManager.SetState<SimulationModeStrikerInput>(); }

void SimulationBehaviour::ReceiveStrikerData() { stateManager.SetState<SimulationStrikerAnim>(); }

REGISTER_BEHAVIOUR(GameplayBehaviour);
REGISTER_BEHAVIOUR(PracticBehaviour);
REGISTER_BEHAVIOUR(SimulationBehaviour);
