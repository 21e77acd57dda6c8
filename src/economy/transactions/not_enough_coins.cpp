/*
 * Runs a popup with two panels, the offer and a loading view, of which one shows at a time. A tap
 * on the offer asks TransactionHandler for free coins, and the verdict comes back to GetFreeCoins.
 * A refusal brings the offer back for another try; a success refreshes the top bar, reports the
 * gain and closes the popup.
 */
#include "ads_analytics/analytics/home_screen_events.h"
#include "ads_analytics/analytics/screen_events.h"
#include "core/session/data_manager.h"
#include "economy/transactions/transaction_handler.h"
#include "engine/canvas/widgets.h"
#include "ui/home/top_bar/top_panel.h"
#include "ui/popups/dependency_manager.h"

// Offers free coins to a player who cannot pay for the first tier.
class NotEnoughCoins : public engine::Behaviour {
  enum class CoinState { DISPLAY, LOADING };
  static constexpr int kFreeCoinsOption = 4;

  void OnStart() override {
    freeCoinsButton.OnClick().Add(this, &NotEnoughCoins::GetFreeCoin);
    closeButton.OnClick().Add(this, &NotEnoughCoins::Close);
    SetDisplay(CoinState::DISPLAY);
  }

  void SetDisplay(CoinState state) {
    offerPanel.SetActive(state == CoinState::DISPLAY);
    loadingPanel.SetActive(state == CoinState::LOADING);
  }

  void GetFreeCoin() {
    // Kept so that the gain can be worked out later: 500 before and 600 after reports 100.
    prevCoins = DataManager::UIData::playerDetails.currentCoins;
    const auto verdict = base::WhileAlive(this, &NotEnoughCoins::GetFreeCoins);
    // False means that an earlier request still waits. This callback was not registered then, so
    // the loading panel would have nothing to end it.
    if (TransactionHandler::Instance()->GetFreeCoins(verdict)) SetDisplay(CoinState::LOADING);
  }

  void GetFreeCoins(bool success) {
    if (!success) return SetDisplay(CoinState::DISPLAY);
    if (TopPanel::instance) TopPanel::instance->UpdateCurrency(TopPanel::kCoins);
    FirebaseUtilsUI::HomeScreenEvents::FreeCoinsAdded(DataManager::UIData::playerDetails.currentCoins -
                                                      prevCoins);
    FirebaseUtilsUI::ScreenEvents::LandingPageEvent(kFreeCoinsOption);
    Close();
  }

  void Close() { UI::DependencyManager::instance->ClosePopup(GetObject()); }

  engine::Object offerPanel = Field("offerPanel");
  engine::Object loadingPanel = Field("loadingPanel");
  engine::Button freeCoinsButton = Field("freeCoinsButton");
  engine::Button closeButton = Field("closeButton");
  std::int64_t prevCoins = 0;
};

REGISTER_BEHAVIOUR(NotEnoughCoins);
