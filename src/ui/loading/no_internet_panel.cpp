/*
 * Wires two buttons to handlers that share one flag, so the button pressed first loads its scene
 * and reports the press, and the other then has no effect. Enabling the panel clears the flag
 * again.
 */
#include "ads_analytics/analytics/practice_events.h"
#include "ads_analytics/analytics/screen_events.h"
#include "core/scenes/game_scene_manager.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

using namespace FirebaseUtilsUI::ScreenEvents;

// Offers a fresh start or offline practice when the server cannot be reached. Only the first press counts.
class NoInternetPanel final : public engine::Behaviour {
  void OnEnable() override {
    inputReceived = false;
    tryAgainButton.OnClick().Add(this, &NoInternetPanel::TryAgain);
    practiceButton.OnClick().Add(this, &NoInternetPanel::PracticeNow);
  }

  void TryAgain() {
    // exchange sets the flag and returns its old value in one step, so a second press, on either
    // button, stops before another scene load or event.
    if (std::exchange(inputReceived, true)) return;
    GameSceneManager::Instance()->LoadBootStrapScene();
    PopupEvent(PopupName::NETWORK_ERROR, ButtonClick::LEFT_MOST);
  }

  void PracticeNow() {
    if (std::exchange(inputReceived, true)) return;
    GameSceneManager::Instance()->LoadPracticeMode();
    FirebaseUtils::PracticeStartEvent(0);
    PopupEvent(PopupName::NETWORK_ERROR, ButtonClick::RIGHT_MOST);
  }

  engine::Button tryAgainButton = Field("tryAgainButton");
  engine::Button practiceButton = Field("practiceButton");
  bool inputReceived = false;
};

REGISTER_BEHAVIOUR(NoInternetPanel);
