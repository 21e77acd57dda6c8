/*
 * Keeps the top panel's lives and timer in step with LivesManager. OnStart subscribes to its two
 * events and then reads the present state, as the events report only later changes.
 */
#include "base/text.h"
#include "engine/assets/localisation.h"
#include "practice/lives/life_recharge_popup.h"
#include "practice/lives/lives_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/ball_toast.h"

// Shows the lives and the wait for their refill. A tap offers another life.
class TopPanelLiveUpdater final : public engine::Behaviour {
  void OnStart() override {
    livesManager = LivesManager::Instance();
    // Without a manager nothing is subscribed, so the handlers can use livesManager unchecked.
    if (!livesManager) return;
    livesManager->OnLivesChanged.Add(this, &TopPanelLiveUpdater::UpdateLives);
    livesManager->OnTimeLeftChanged.Add(this, &TopPanelLiveUpdater::UpdateTimeLeft);
    addLivesButton.OnClick().Add(this, &TopPanelLiveUpdater::OpenLifeRechargePopup);
    UpdateLives(livesManager->Lives());
  }

  void UpdateLives(int lives) {
    livesText.SetText(std::to_string(lives));
    // The timer is refreshed here too, because the countdown event no longer comes once the lives
    // are full.
    UpdateTimeLeft(livesManager->SecondsLeft());
  }

  void UpdateTimeLeft(int timeLeft) {
    // Fullness is tested first, since SecondsLeft gives the whole wait then and the panel would
    // show 20:00.
    timerText.SetText(livesManager->IsFull() ? engine::LocaliseUpper(LanguageUtils::GetLocaleString("Full"))
                                             : LivesManager::CountdownText(timeLeft));
  }

  void OpenLifeRechargePopup() {
    // The popup opens only while a life is missing; with all five the tap brings just a toast.
    livesManager->IsFull() ? ShowBallToast(LanguageUtils::GetLocaleString("Lives_are_full"))
                           : LifeRechargePopup::OpenForOneLife();
  }

  engine::Text livesText = Field("livesText");
  engine::Text timerText = Field("timerText");
  engine::Button addLivesButton = Field("addLivesButton");
  engine::Ref<LivesManager> livesManager;
};

REGISTER_BEHAVIOUR(TopPanelLiveUpdater);
