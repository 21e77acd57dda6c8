#include "online_match/tiers/tier_game_mode_info_panel.h"

#include <fmt/format.h>

#include "online_match/tiers/game_mode_content.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(TierGameModeInfoPanel);

void TierGameModeInfoPanel::ShowInfoPanel(int gameMode) {
  closeButton.OnClick().Add(this, &TierGameModeInfoPanel::OnCloseButtonClick);
  heading.SetText(fmt::format("{} - {}", GameModeContent::GetGameModeHeader(gameMode),
                              LanguageUtils::GetLocaleString("Rules")));
  for (int mode = 0; mode < std::ssize(pages); ++mode) pages[mode].SetActive(mode == gameMode);
}

void TierGameModeInfoPanel::OnCloseButtonClick() {
  UI::DependencyManager::instance->ClosePopup(GetObject());
  Sound::Play(AudioConstants::BACK);
}
