#include "online_match/tiers/tier_game_mode_info_panel.h"

#include <fmt/format.h>

#include "online_match/tiers/game_mode_content.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(TierGameModeInfoPanel);

void TierGameModeInfoPanel::ShowInfoPanel(int gameMode) {
  closeButton.OnClick().Add(this, &TierGameModeInfoPanel::OnCloseButtonClick);
  const std::string mode = GameModeContent::GetGameModeHeader(gameMode);
  const std::string rules = LanguageUtils::GetLocaleString("Rules");
  heading.SetText(fmt::format("{} - {}", mode, rules));
  // Too long for one line ("В ЯБЛОЧКО - ПРАВИЛА"), the heading would break after the dash and leave it
  // hanging at the end of the first line: the mode and the word take a line each, and the dash goes.
  if (heading.Property("implicitWidth").As<float>() > heading.Size().x)
    heading.SetText(fmt::format("{}<br>{}", mode, rules));
  for (int mode = 0; mode < std::ssize(pages); ++mode) pages[mode].SetActive(mode == gameMode);
}

void TierGameModeInfoPanel::OnCloseButtonClick() {
  UI::DependencyManager::instance->ClosePopup(GetObject());
  Sound::Play(AudioConstants::BACK);
}
