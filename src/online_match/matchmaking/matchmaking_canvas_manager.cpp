/*
 * Drives the scene in two steps. OnStart fills the player's card and the coins, sets the
 * opponent's card searching and enters the lobby's queue; OpponentFound hands the pairing held in
 * UIData to the displays. The closing sequence travels as a callback through the opponent's card,
 * so it waits for the reel.
 */
#include "online_match/matchmaking/matchmaking_canvas_manager.h"

#include "ads_analytics/analytics/matchmaking_events.h"
#include "ads_analytics/analytics/screen_events.h"
#include "core/session/data_manager.h"
#include "core/session/game_mode_data.h"
#include "net/matchmaking/smart_fox_lobby.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(MatchMaking::CanvasManager);

namespace MatchMaking {

namespace UIData = DataManager::UIData;

void CanvasManager::OnStart() {
  // A friendly match counts as tier 0 whatever tierNumber holds, for the title and the coins
  // alike.
  const int tier = UIData::isFriendlyMatch ? 0 : UIData::tierNumber;
  title.SetText(tier == 0 ? LanguageUtils::GetLocaleString("Search_Friendly")
                          : LanguageUtils::GetSmartString("TIER", {{"tier", std::to_string(tier)}}));
  player->SetPlayerData(true);
  coins->SetCoins(tier);

  opponent->SearchOpponent();
  // As a developer scene there is no server to ask, and nowhere to go back to.
  if (const auto& lobby = SmartFoxLobby::Instance()) {
    lobby->OnTierSelect(this);
    // The timer needs the lobby: its time-out and its cancel button both call the instance without
    // testing it.
    queueTimer->StartTimer();
  }
  FirebaseUtilsUI::ScreenEvents::ScreenView("MatchMaking");
}

void CanvasManager::OpponentFound() {
  const int mode = static_cast<int>(GameModeData::currentGameMode);
  FirebaseUtils::UserMatchingFoundEvent(mode);
  FirebaseUtils::CoinChangeZureVodor();

  attributeManager->OnOpponentFound(AttributesOf(UIData::playerDetails),
                                    SetAttributeArray(UIData::oAttributes));
  opponent->SetPlayerData(false,
                          base::WhileAlive(sequence.Get(), &SequenceAnimation::OpponentFoundAnimation));
  // Stops the time-out, which would otherwise cancel the match just found.
  queueTimer->MatchFound();
  gameModeMatchmakingPanel->OnMatchFound(mode);
}

}  // namespace MatchMaking
