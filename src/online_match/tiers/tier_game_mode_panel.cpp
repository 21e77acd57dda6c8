/*
 * Builds the cards for the modes on offer and answers their clicks with the counter, the mode
 * button and the rules popup. The cards write the ticks themselves and then call
 * OnClickGameModeCheck, which only redraws from GameModeSwitches. Closing destroys the page,
 * refreshes the mode button once more and logs the event.
 */
#include "online_match/tiers/tier_game_mode_panel.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/game_mode_events.h"
#include "core/session/game_mode_data.h"
#include "online_match/tiers/game_mode_switches.h"
#include "online_match/tiers/tier_game_mode.h"
#include "online_match/tiers/tier_game_mode_card.h"
#include "online_match/tiers/tier_game_mode_info_panel.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(TierGameModePanel);

namespace {

constexpr char kCardTemplate[] = "Prefabs/ZureVodor/Tier/GameModeCard";

void RefreshModeButton() {
  // Instance is null until a TierGameMode has been enabled at its unlock level.
  if (TierGameMode::Instance) TierGameMode::Instance->UpdateData();
}

}  // namespace

void TierGameModePanel::OnStart() {
  closeButton.OnClick().Add(this, &TierGameModePanel::CloseButtonPressed);
  UI::DependencyManager::instance->backButtonListener->backButtonPressed.Add(this,
                                                                             &TierGameModePanel::OnBackKey);
  const std::vector<int>& offer = GameModeData::activeGameMode;
  // The index is the mode's number: an offer of {1, 0, -1} gives a card for mode 0, none for mode
  // 1 and a locked one for mode 2. Entries from kGameModeCount on are ignored.
  for (int mode = 0; mode < std::min<int>(offer.size(), kGameModeCount); ++mode) {
    if (offer[mode] != 0)
      engine::Instantiate<TierGameModeCard>(kCardTemplate, content)->SetCard(mode, offer[mode], this);
  }
  UpdateSelectedText();
}

void TierGameModePanel::UpdateSelectedText() {
  // The total is kGameModeCount, so modes that are not on offer count in it too.
  selectedText.SetText(fmt::format("{} <size=30>({}/{})</size>",
                                   LanguageUtils::GetLocaleString("Mode_Selected"),
                                   GameModeSwitches::Ticked().size(), kGameModeCount));
}

void TierGameModePanel::OnClickGameModeCheck() {
  UpdateSelectedText();
  RefreshModeButton();
  Sound::Play(AudioConstants::NAVIGATION);
}

void TierGameModePanel::OnInfoButtonClick(int gameMode) {
  UI::DependencyManager::instance->OpenPopup<TierGameModeInfoPanel>(infoPanel, true)->ShowInfoPanel(gameMode);
  Sound::Play(AudioConstants::NAVIGATION);
}

void TierGameModePanel::OnBackKey() {
  const auto popups = UI::DependencyManager::instance;
  // An open popup, such as the rules, takes the key and the page stays; with none open, the page
  // itself closes.
  popups->HasPopup() ? popups->ClosePopup() : CloseButtonPressed();
}

void TierGameModePanel::CloseButtonPressed() {
  Sound::Play(AudioConstants::BACK);
  GetObject().Destroy();
  RefreshModeButton();
  FirebaseUtilsUI::GameModeEvents::GameModeTickEvent();
}
