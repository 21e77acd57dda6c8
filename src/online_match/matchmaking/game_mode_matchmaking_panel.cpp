/*
 * Fills the card from the mode's number, which selects icon, header and description alike, then
 * plays the card's animation and has a delayed task reset it.
 */
#include "online_match/matchmaking/game_mode_matchmaking_panel.h"

#include <fmt/format.h>

#include "core/records/asset_keys/non_retina.h"
#include "online_match/tiers/game_mode_content.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(GameModeMatchmakingPanel);

void GameModeMatchmakingPanel::OnMatchFound(int gameMode) {
  constexpr float kSecondsShown = 2;
  GetObject().SetActive(true);
  icon.SetPicture(NonRetina::gameModeCardIcons + std::to_string(gameMode));
  content.SetText(fmt::format("<b>{}<color=#C3FD50><br><size=50>{}</color><br>",
                              LanguageUtils::GetLocaleString("Mode_Caption"),
                              GameModeContent::GetGameModeHeader(gameMode)));
  contentDescription.SetText(GameModeContent::GetGameModeDesc(gameMode));
  animation->PlayAnim();
  // The two seconds run from the call of PlayAnim, so they include the time the animation itself
  // takes.
  After(kSecondsShown, [this] { animation->ResetAnim(); });
}
