#pragma once

#include "match/shot_result.h"
#include "online_match/hud/in_game_communication.h"
#include "online_match/hud/interactable_ui.h"
#include "online_match/hud/non_interactable_ui.h"
#include "ui/loading/loading_screen_bar.h"

namespace GamePlay {

// The root of the match's HUD. It follows the match controller, and has its parts show the score, the timers,
// the banners and the buttons that belong to each moment.
class CanvasManager : public engine::Behaviour {
 public:
  // Queues a banner. One that tells how a shot ended also marks it on the striker's card.
  void ShowIGC(FEEDBACKS feedBack);
  // The seconds that are left of the turn.
  void SetHealth(float seconds) { nonInteractableUI->SetHealth(seconds); }
  void SetOpponentChat(int chatId) { interactableUI->SetOpponentChat(chatId); }
  const engine::Widget& GetTutorialTransform() const { return tutorial; }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnPause(bool paused) override;

  void ZureVodor();
  void SwitchTurnLogic();
  void ShotResultLogic(SHOT_RESULT shotResult);
  void EndGameLogic(bool won);
  void ExitBtnClick();
  void EndLoadingScreen();

  engine::Ref<NonInteractableUI> nonInteractableUI = Field("nonInteractableUI");
  engine::Ref<InteractableUI> interactableUI = Field("interactableUI");
  engine::Ref<InGameCommunication> inGameCommunication = Field("inGameCommunication");
  engine::Widget LoadingSplashScreen = Field("loadingSplashScreen");
  engine::Ref<LoadingScreenBar> loadingBar = Field("loadingBar");
  engine::Widget tutorial = Field("tutorial");
  // How long the pitch stays in sight behind the last banner.
  float finalBowSeconds = Field("finalBowSeconds");

  bool zureVodored = false;  // The first turn has begun.
};

}  // namespace GamePlay
