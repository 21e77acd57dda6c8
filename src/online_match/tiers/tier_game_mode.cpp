/*
 * Keeps the tier screen's mode button in step with the player's ticks, as a text on the playable
 * modes and a row of icons. UpdateData redraws both from GameModeSwitches and keeps no copy of the
 * choice, so it can be called after each change; TierGameModePanel does so through the static
 * Instance. A click opens that panel under the home screen's subPanel.
 */
#include "online_match/tiers/tier_game_mode.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/game_mode_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/session/data_manager.h"
#include "core/session/game_mode_data.h"
#include "online_match/tiers/game_mode_content.h"
#include "online_match/tiers/game_mode_switches.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/language/language_utils.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(TierGameMode);

namespace {

constexpr char kIconTemplate[] = "Prefabs/ZureVodor/Tier/GameModeButtonImage";

// The label shrinks what does not fit its box, so the sizes set the heading's weight against the line below.
std::string Status(std::string_view title, std::string_view detail) {
  return fmt::format("<b><size=50><allcaps>{}</allcaps></b><size=35><br>{} ", title, detail);
}

std::string RandomStatus(int count, std::string_view names) {
  return fmt::format("<b><size=50><allcaps>{}</allcaps> ({}) </b><size=35><br>{} ",
                     LanguageUtils::GetLocaleString("Mode_Random"), count, names);
}

}  // namespace

void TierGameMode::OnEnable() {
  // Below kUnlockLevel the button hides itself and Instance is not set here, so users of Instance
  // have to allow for null. Level 5 passes, level 4 does not.
  if (DataManager::UIData::playerDetails.level < kUnlockLevel) return button.SetActive(false);
  Instance = this;
  UpdateData();
  button.OnClick().Add(this, &TierGameMode::ShowModes);
}

void TierGameMode::UpdateData() {
  // The status goes first: it may tick the classic mode, and the icons are drawn from the ticks.
  UpdateStatus();
  UpdateIcons();
}

void TierGameMode::UpdateStatus() {
  constexpr int kClassic = static_cast<int>(GameModes::CLASSIC);
  // Only entries equal to 1 count, so an offer of {1, -1, 0} ticks classic.
  if (std::ranges::count(GameModeData::activeGameMode, 1) == 1) GameModeSwitches::SetTicked(kClassic, true);

  const std::vector<int> modes = GameModeSwitches::Playable();
  // With no playable mode the text falls back to classic, and with one it describes that mode.
  // From two on it is the random heading with their number and their joined names.
  if (modes.size() < 2) {
    const int mode = modes.empty() ? kClassic : modes.front();
    return status.SetText(
        Status(GameModeContent::GetGameModeHeader(mode), GameModeContent::GetGameModeDesc(mode)));
  }
  std::vector<std::string> names;
  for (const int mode : modes) names.push_back(GameModeContent::GetGameModeName(mode));
  status.SetText(
      RandomStatus(static_cast<int>(modes.size()),
                   fmt::to_string(fmt::join(names, LanguageUtils::GetLocaleString("List_Separator")))));
}

void TierGameMode::UpdateIcons() {
  // The old icons go first, or each call would add another set to the row.
  selectedModesHolder.DestroyChildren();
  for (const int mode : GameModeSwitches::Ticked()) {
    const auto icon = engine::Instantiate(kIconTemplate, selectedModesHolder).As<engine::Image>();
    icon.SetPicture(NonRetina::gameMode + std::to_string(mode));
  }
}

void TierGameMode::ShowModes() {
  const auto home = ZureVodorDependencyManager::Instance;
  if (!home) return;
  engine::Instantiate(gameModePanel, home->subPanel);
  Sound::Play(AudioConstants::NAVIGATION);
  FirebaseUtilsUI::GameModeEvents::GameModeButtonClicked();
}
