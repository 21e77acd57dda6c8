/*
 * Reports which game modes are ticked, as lists of positions. Opening the panel takes a snapshot
 * of the ticks, and the closing event sends it beside the ticks read afresh from the preferences,
 * so the button event has to come first.
 */
#include "ads_analytics/analytics/game_mode_events.h"

#include "ads_analytics/analytics/firebase_helper.h"
#include "core/records/player_prefs_constant.h"
#include "engine/preferences.h"

namespace FirebaseUtilsUI::GameModeEvents {
namespace {

// Empty until the button event has run, in which case the closing event sends "-" as the previous
// ticks.
std::string activeGameModes;

// Counted from 1. Unlike the game, the reports take a mode that was never touched as unticked.
std::string TickedModes() {
  std::vector<int> ticked;
  for (int position = 1; const std::string_view key : PlayerPrefsConstant::GAME_MODES) {
    if (engine::prefs::GetInt(key) == 1) ticked.push_back(position);
    // Advances for unticked modes too: with the first and third ticked, the result is "1,3".
    ++position;
  }
  return ConvertToList(ticked);
}

}  // namespace

void GameModeButtonClicked() {
  activeGameModes = TickedModes();
  FirebaseHelper::CreateEvent("game_mode_clicked_event")
      .AddParam("selected_game_mode", activeGameModes)
      .Log();
}

void GameModeTickEvent() {
  FirebaseHelper::CreateEvent("untick_game_mode_event")
      .AddParam("previous_tick", activeGameModes)
      .AddParam("current_tick", TickedModes())
      .Log();
}

void GameModeInfoButtonEvent(int modeName) {
  FirebaseHelper::CreateEvent("game_mode_info_event").AddParam("mode_name", modeName).Log();
}

}  // namespace FirebaseUtilsUI::GameModeEvents
