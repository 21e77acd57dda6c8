/*
 * Decides when the screen starts whether to show a free-coins panel, and runs the claim from the
 * tap to the panel's leaving. The tap notes the balance and asks for the coins; on success the
 * difference is shown, the button is locked and a timer puts the offer away.
 */
#include "social/gifts/free_coins.h"

#include "ads_analytics/analytics/home_screen_events.h"
#include "ads_analytics/analytics/screen_events.h"
#include "base/clock.h"
#include "core/session/data_manager.h"
#include "economy/transactions/transaction_handler.h"
#include "engine/assets/localisation.h"
#include "engine/time.h"
#include "ui/animations/screen_animations.h"
#include "ui/home/tabs/screen_manager.h"
#include "ui/home/top_bar/top_panel.h"

REGISTER_BEHAVIOUR(FreeCoins);

namespace {

namespace UIData = DataManager::UIData;
constexpr int kFreeCoinsOption = 4;

}  // namespace

// Either condition is enough. With 200 coins the offer is due whatever the time, as the threshold
// itself counts; with 201 it is due only once freeCoinsTime lies in the past.
bool FreeCoins::IsDue() {
  const UserDetails& player = UIData::playerDetails;
  return player.freeRewardsData.freeCoinsTime < base::ToUnixSeconds(engine::Now()) ||
         player.currentCoins <= kThreshold;
}

void FreeCoins::OnCreate() {
  screenManager = GetObject().GetInParent<ScreenManager>();
  freeButton.OnClick().Clear();
  freeButton.OnClick().Add(this, &FreeCoins::ButtonAction);
}

void FreeCoins::OnStart() {
  const bool show = autoPopUp && IsDue();
  panel.SetActive(show);
  // While the offer is away its animation waits, and the screen's entry leaves it out.
  if (screenManager) screenManager->SuppressAnimation(transitEffect, !show);
}

void FreeCoins::ButtonAction() {
  prevCoins = UIData::playerDetails.currentCoins;
  if (const auto& transactions = TransactionHandler::Instance())
    (void)transactions->GetFreeCoins(base::WhileAlive(this, &FreeCoins::GetFreeCoins));
}

void FreeCoins::GetFreeCoins(bool success) {
  // A failure changes nothing here, so the button stays ready for another try.
  if (!success) return;
  // The balance must already include the grant when this runs: 150 before and 650 now shows 500.
  const std::int64_t gained = UIData::playerDetails.currentCoins - prevCoins;
  coinLine.SetActive(true);
  coinText.SetText(engine::LocaliseCount("Free_Coins_Gained", gained));
  if (TopPanel::instance) TopPanel::instance->UpdateCurrency(TopPanel::kCoins);
  freeButton.SetInteractable(false);
  After(kHideDelay, [this] { BackTransit(); });
  FirebaseUtilsUI::HomeScreenEvents::FreeCoinsAdded(gained);
  FirebaseUtilsUI::ScreenEvents::LandingPageEvent(kFreeCoinsOption);
}

void FreeCoins::BackTransit() {
  // Gone from sight, it lets taps through to what lies behind.
  panel.SetTouchable(false);
  if (screenManager) screenManager->SuppressAnimation(transitEffect, true);
}
