/*
 * Ties a character to the match controller: FollowConnection subscribes to its events, and
 * OnDisable removes this object's handlers, also from the shot, save and timeout events that
 * FollowConnection leaves alone.
 */
#include "match/characters/player.h"

#include "core/session/data_manager.h"
#include "match/game_manager.h"

engine::Ref<engine::CharacterAnimator> Player::GetAnimator() const {
  return GetObject().GetInChildren<engine::CharacterAnimator>();
}

void Player::OnDisable() {
  const auto manager = GameManager::Instance();
  if (!manager) return;
  for (auto* event :
       {&manager->SwitchTurnAction, &manager->OnAppPauseAction, &manager->OnStrikerResponseAction,
        &manager->OnKeeperResponseAction, &manager->OnKeeperSaveAction, &manager->OnTimeOutAction}) {
    event->RemoveAll(this);
  }
  manager->OnPlayerConnected.RemoveAll(this);
  manager->OnOpponentConnected.RemoveAll(this);
}

void Player::FollowConnection(GameManager& manager) {
  // Once the roles have swapped, the handler that showed the marker ignores further reports, so
  // the switch itself has to hide it.
  manager.SwitchTurnAction.Add(this, &Player::HideLowNetwork);
  manager.OnAppPauseAction.Add(this, &Player::SetIdle);
  manager.OnPlayerConnected.Add(this, &Player::LowNetworkPlayer);
  manager.OnOpponentConnected.Add(this, &Player::LowNetworkOpponent);
}

void Player::Face(Vec3 point) const { GetNode().LookAt({point.x, GetNode().Position().y, point.z}); }

// The local player is in goal when it is not his turn, so his connection counts only then; for the
// opponent the test is reversed.
void Player::LowNetworkPlayer(bool connected) {
  if (!DataManager::GamePlayData::IsMyTurn) lowNetwork.SetActive(!connected);
}

void Player::LowNetworkOpponent(bool connected) {
  if (DataManager::GamePlayData::IsMyTurn) lowNetwork.SetActive(!connected);
}
