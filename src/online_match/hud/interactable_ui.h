#pragma once

#include "online_match/chat/chat_selection_manager.h"
#include "online_match/consumables/interactable_consumables.h"
#include "online_match/hud/pause_menu.h"
#include "online_match/hud/striker_shoot_speed.h"
#include "online_match/hud/transit_screen.h"

// The part of the match's HUD that lies under the thumbs: pause, chat and consumables, and what takes their
// place between shots.
class InteractableUI : public engine::Behaviour {
 public:
  void ShowPauseButton(bool show) const { pauseButton.SetActive(show); }
  void SwitchTurn(const ::SwitchTurn& turn);
  // Puts away whatever could still be tapped.
  void EndMatch();

  void HideSpecialMoveToggle() { interactableConsumables->DisableAll(); }
  // The local striker's kick has begun: his dial stands up, empty, until the foot meets the ball.
  void ShowSpeedometer();
  void ShowSpeed(int speed);
  // To black when `fade`, else from it.
  void ShowTransitBlackScreen(bool fade) { fade ? transitScreen->FadeIn() : transitScreen->FadeOut(); }
  void SetOpponentChat(int chatId) { chatSelectionManager->ShowOpponentMessage(chatId); }

  // The player has chosen to give up.
  engine::Event<> quitAction;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPauseClick(bool pause);
  void StrikerShootSpeedState(bool on);

  engine::Button pauseButton = Field("pauseButton");
  engine::Ref<PauseMenu> menu = Field("menu");
  engine::Ref<InteractableConsumables> interactableConsumables = Field("interactableConsumables");
  engine::Ref<StrikerShootSpeed> strikerShootSpeed = Field("strikerShootSpeed");
  engine::Ref<TransitScreen> transitScreen = Field("transitScreen");
  engine::Widget waitingForOpponent = Field("waitingForOpponent");
  engine::Ref<ChatSelectionManager> chatSelectionManager = Field("chatSelectionManager");
  bool isPaused = false;
  bool isOver = false;
};
