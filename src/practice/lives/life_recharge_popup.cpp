/*
 * Shows the player's lives and the wait, and runs a given action once a rewarded ad has earned it.
 * OpenForOneLife opens the popup and passes an action that adds a life; ShowPopup then subscribes
 * to LivesManager and the buttons. The text follows the manager's events while the popup is open.
 */
#include "practice/lives/life_recharge_popup.h"

#include "ads_analytics/ads/ad_manager.h"
#include "core/records/asset_keys/prefabs.h"
#include "practice/lives/lives_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"

REGISTER_BEHAVIOUR(LifeRechargePopup);

void LifeRechargePopup::OpenForOneLife() {
  const auto popup =
      UI::DependencyManager::instance->OpenPopup<LifeRechargePopup>(Prefabs::LifeRechargePopup, true);
  if (!popup) return base::log::Error("Failed to open the LifeRechargePopup.");
  popup->ShowPopup([] { LivesManager::Instance()->AddLives(1); });
}

void LifeRechargePopup::ShowPopup(std::function<void()> onLifeRechargedAction) {
  onLifeRecharged = std::move(onLifeRechargedAction);
  LivesManager::Instance()->OnTimeLeftChanged.Add(this, &LifeRechargePopup::UpdateTimeLeft);
  LivesManager::Instance()->OnLivesChanged.Add(this, &LifeRechargePopup::UpdateTimeLeft);
  refillNowButton.OnClick().Add(this, &LifeRechargePopup::OnRefillButtonClicked);
  closeButton.OnClick().Add(this, &LifeRechargePopup::HidePopup);
  // Fills the texts at once instead of waiting for the next event.
  UpdateTimeLeft(0);
  shineEffect->StartShine();
}

// Serves two events, one passing lives and the other seconds, so it ignores the number and asks
// the manager for both.
void LifeRechargePopup::UpdateTimeLeft(int) {
  const LivesManager& lives = *LivesManager::Instance();
  GetObject().Set("lives", lives.Lives());
  refresherTimeLeftText.SetText(lives.IsFull() ? LanguageUtils::GetLocaleString("Full_Exclaimed")
                                               : LivesManager::CountdownText(lives.SecondsLeft()));
}

void LifeRechargePopup::OnRefillButtonClicked() {
  const auto& ads = AdManager::Instance();
  // Without an ad manager the tap does nothing and the popup stays open.
  if (!ads) return;
  // The reward is earned even if the popup has gone by then.
  ads->GetRewardedAd().ShowRewardedAd(
      [grant = onLifeRecharged, popup = engine::Ref<LifeRechargePopup>(this)] {
        // The action was copied into the callback, so it does not need the popup. The popup is
        // held by a Ref and tested before use.
        if (grant) grant();
        if (popup) popup->HidePopup();
      });
}

void LifeRechargePopup::HidePopup() {
  shineEffect->StopShine();
  UI::DependencyManager::instance->ClosePopup(GetObject());
}
