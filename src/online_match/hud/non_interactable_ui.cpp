/*
 * Feeds the two score cards and the wind panel from the session's data. Each call picks a card by
 * whether it belongs to the local player. During play the cards show the current block of five
 * shots each, worked out from the turn count; ShowFinalScore clears the timers and the wind, then
 * draws the closing result.
 */
#include "online_match/hud/non_interactable_ui.h"

#include "core/records/asset_keys/non_retina.h"
#include "core/session/data_manager.h"
#include "core/session/game_mode_data.h"
#include "match/dependency_manager.h"

REGISTER_BEHAVIOUR(NonInteractableUI);

using namespace DataManager;

namespace {

constexpr int kShotsPerBlock = 5;

}  // namespace

void NonInteractableUI::OnCreate() {
  UIData::opponentProfileArrived.Add(this, &NonInteractableUI::ShowOpponentPicture);
}

// Sets the picture alone, so a late arrival leaves the name on the card as it is.
void NonInteractableUI::ShowOpponentPicture() { opponentCard->SetPicture(UIData::opponentProfile); }

void NonInteractableUI::SetIcon() {
  Icon.SetActive(ScoreCard::IsTwoInARow());
  if (!ScoreCard::IsTwoInARow()) return;
  Icon.SetPicture(fmt::format("{}{}", NonRetina::gameModeCardIcons, static_cast<int>(GameModes::TWO_IN_ROW)));
}

void NonInteractableUI::ShowPlayersCards(bool show) {
  playerCard->Show(show);
  opponentCard->Show(show);
}

void NonInteractableUI::SetCardDetails(std::string_view name, bool player) {
  Card(player).SetDetails(name, player ? UIData::playerProfile : UIData::opponentProfile);
}

void NonInteractableUI::UpdatePlayerScore(std::span<const int> score, bool player) {
  const auto& turn = GamePlay::DependencyManager::Instance()->Online()->switchTurnData;
  // The present turn is not yet played, hence the minus one. Before the first turn's data has
  // come, the count is 0 and the first block is drawn.
  const int turnsPlayed = turn ? std::max(turn->turnCount, 1) - 1 : 0;
  // Both players shoot in a block, so it lasts ten turns. In turn 10, 9 / 10 * 5 gives 0; in turn
  // 11, 10 / 10 * 5 gives 5, and the dots start afresh from the sixth shot. The integer division
  // must come first.
  Card(player).Draw(score, turnsPlayed / (2 * kShotsPerBlock) * kShotsPerBlock);
}

void NonInteractableUI::UpdatePlayerGoalTally() {
  UpdatePlayerScore(GamePlayData::playerGoals, true);
  UpdatePlayerScore(GamePlayData::opponentGoals, false);
}

void NonInteractableUI::ShowFinalScore() {
  ClearTimers();
  ShowWind(0);
  // A tally needs nothing special at the end, so it is drawn as in any turn.
  if (!ScoreCard::IsTwoInARow()) return UpdatePlayerGoalTally();
  // A turn's lists hold only the running streak, but the final ones hold the whole match.
  playerCard->DrawStreak(GamePlayData::playerGoals);
  opponentCard->DrawStreak(GamePlayData::opponentGoals);
}

void NonInteractableUI::StopTimers() {
  // Leaves the ring as filled as it was, whereas ClearTimers also empties it and hides the
  // seconds.
  playerCard->Timer().ExitTrigger();
  opponentCard->Timer().ExitTrigger();
}

void NonInteractableUI::ClearTimers() {
  playerCard->Timer().ClearTimer();
  opponentCard->Timer().ClearTimer();
}

// The timer that runs is the striker's, so IsMyTurn picks the card.
void NonInteractableUI::SetHealth(float timef) { Card(GamePlayData::IsMyTurn).Timer().SetHealth(timef); }

void NonInteractableUI::ShowWind(float wind) { windPanel->Show(wind, GamePlayData::IsMyTurn); }
