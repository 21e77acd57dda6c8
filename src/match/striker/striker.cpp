#include "match/striker/striker.h"

#include "core/session/data_manager.h"
#include "match/game_manager.h"
#include "match/striker/striker_anim.h"
#include "match/striker/striker_input.h"

using DataManager::GamePlayData::IsMyTurn;

void Striker::ResetValues() {
  StopAllRoutines();
  SetIdle();
  SetPosition();
}

void Striker::SetPosition() const {
  GetNode().SetPosition(Scene().BallSpot() + Constants::StrikerBallOffset);
  Face(Scene().tuning.goal.goalPosition);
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
