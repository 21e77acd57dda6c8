/*
 * Decides when the wheel screen may be left and carries out the leaving. The back button, the back
 * key and the end of a claim all lead to DestroySpinWheelAndGoHome, which shows an interstitial if
 * there is an ad manager and then restores the home panels. The public flags hasSpinStarted and
 * isRewardClaimed hold the back button shut between the spin and its claim.
 */
#include "progression/spin_wheel/spin_wheel_canvas_manager.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/remote_config/misc_interstitial_transtions.h"
#include "progression/spin_wheel/spin_wheel_reward_claim.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/home/home_set.h"
#include "ui/home/tab_switch.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

namespace {
// Templates name it without its namespace.
[[maybe_unused]] const bool isRegistered = engine::internal::RegisterBehaviour(
    "SpinWheelCanvasManager", [] { return std::make_unique<ZureVodor::SpinWheel::CanvasManager>(); });
}  // namespace

namespace ZureVodor::SpinWheel {

void CanvasManager::OnCreate() {
  hasSpinStarted = false;
  isRewardClaimed = false;
  backButton.OnClick().Add(this, &CanvasManager::BackButtonFunction);
  if (const auto popups = UI::DependencyManager::instance)
    popups->backButtonListener->backButtonPressed.Add(this, &CanvasManager::OnBackKey);
}

// Undoes the subscription made in OnCreate, since the listener belongs to the popup manager and
// not to this screen.
void CanvasManager::OnDestroy() {
  if (const auto popups = UI::DependencyManager::instance)
    popups->backButtonListener->backButtonPressed.Remove(this, &CanvasManager::OnBackKey);
}

void CanvasManager::OnBackKey() {
  // The back key on the prize takes it, as the popup's close button does.
  if (claimPopup) return claimPopup->ClosePopup();
  const auto popups = UI::DependencyManager::instance;
  // Any other open popup takes the key before the screen does, so one press closes one layer.
  if (popups && popups->HasPopup()) return popups->ClosePopup();
  BackButtonFunction();
}

void CanvasManager::BackButtonFunction() {
  if (!hasSpinStarted || isRewardClaimed) DestroySpinWheelAndGoHome();
}

void CanvasManager::ShowClaimRewardPopUp() {
  // Kept so that OnBackKey can close this very popup.
  claimPopup = SpinWheelRewardClaim::ShowPopup();
  Sound::Play(AudioConstants::CARD_FLY_OUT);
  RewardCardSound::PlayRewardAudio();
  // A prize that cannot be shown cannot be taken either: the screen lets the player go.
  if (!claimPopup) isRewardClaimed = true;
}

void CanvasManager::DestroySpinWheelAndGoHome() {
  // A claim and a back tap can both ask to leave; the first one wins, so there is one ad and one
  // close.
  if (std::exchange(leaving, true)) return;
  // The ad may call this much later, so it is tied to the life of this object, whose members it
  // uses.
  auto close = base::WhileAlive(this, [this] {
    Sound::Play(AudioConstants::BACK);
    if (const auto home = ZureVodorDependencyManager::Instance) {
      home->bottomPanel.SetActive(true);
      home->currentPanel.SetActive(true);
      if (home->backgroundManager) home->backgroundManager->SetBackground(Tabs::HOME);
    }
    GetObject().Destroy();
  });
  const auto& ads = AdManager::Instance();
  if (!ads) return close();
  ads->GetInterstitial().ShowInterstitialAd(close, InterstitialAdTransition::OTHER_MISC_TRANSITIONS,
                                            MiscInterstitialTranstions::SEASON_SPIN);
}

}  // namespace ZureVodor::SpinWheel
