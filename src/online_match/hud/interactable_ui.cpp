/*
 * Switches the touch controls between the phases of a match and passes on what the player does
 * with them. The pause button, the menu's close event and the Back key all meet in OnPauseClick,
 * which keeps the menu and the pause button opposite to each other. SwitchTurn, ShowSpeedometer
 * and ShowSpeed decide what fills the place shared by dial and consumables.
 */
#include "online_match/hud/interactable_ui.h"

#include "core/session/data_manager.h"
#include "engine/input.h"
#include "match/game_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(InteractableUI);

void InteractableUI::OnStart() {
  StrikerShootSpeedState(false);
  waitingForOpponent.SetActive(true);
  pauseButton.OnClick().Add(this, [this] { OnPauseClick(true); });
  menu->closeAction.Add(this, [this] { OnPauseClick(false); });
  menu->quitAction.Add(this, [this] { quitAction.SafeInvoke(); });
  chatSelectionManager->chatSelected.Add(GameManager::Instance().Get(), &GameManager::SendChat);
}

void InteractableUI::OnUpdate() {
  // Back toggles the menu, but not once the match is over or the player is quitting, when the menu
  // has to stay.
  if (engine::KeyPressed(engine::Key::Back) && !isOver && !menu->IsQuitting()) OnPauseClick(!isPaused);
}

void InteractableUI::OnPauseClick(bool pause) {
  isPaused = pause;
  ShowPauseButton(!pause);
  menu->GetObject().SetActive(pause);
  if (pause) Sound::Play(AudioConstants::PLAYER_SELECTED);
}

void InteractableUI::SwitchTurn(const ::SwitchTurn& turn) {
  waitingForOpponent.SetActive(false);
  StrikerShootSpeedState(false);
  // Must come after StrikerShootSpeedState, which disables all the consumables even when it is
  // called with false.
  interactableConsumables->OnSwitchTurn(turn.availableMoves);
}

void InteractableUI::EndMatch() {
  isOver = true;
  OnPauseClick(false);
  // OnPauseClick(false) has just brought the pause button back, so this has to follow it.
  ShowPauseButton(false);
  StrikerShootSpeedState(false);
  waitingForOpponent.SetActive(false);
  chatSelectionManager->GetObject().SetActive(false);
  transitScreen->StopTransit(false);
}

void InteractableUI::ShowSpeedometer() {
  if (DataManager::GamePlayData::IsMyTurn) StrikerShootSpeedState(true);
}

void InteractableUI::ShowSpeed(int speed) {
  StrikerShootSpeedState(true);
  strikerShootSpeed->ShowSpeed(speed);
}

// The speedometer and the consumables share one place.
void InteractableUI::StrikerShootSpeedState(bool on) {
  strikerShootSpeed->GetObject().SetActive(on);
  HideSpecialMoveToggle();
}
