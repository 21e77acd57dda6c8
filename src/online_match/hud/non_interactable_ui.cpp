#include "online_match/hud/non_interactable_ui.h"

#include "core/records/asset_keys/non_retina.h"
#include "core/session/data_manager.h"
#include "core/session/game_mode_data.h"
#include "match/dependency_manager.h"
#include "online_match/client/score.h"

REGISTER_BEHAVIOUR(ScoreCard);
REGISTER_BEHAVIOUR(NonInteractableUI);

using namespace DataManager;

namespace {

constexpr int kShotsPerBlock = 5;
constexpr int kWinningStreak = 2;
constexpr Color baseColor{1, 1, 1, 1};

bool IsTwoInARow() { return GameModeData::currentGameMode == GameModes::TWO_IN_ROW; }

Color DotColor(int result) {
  if (result == SwitchTurn::kNoResult) return baseColor;
  return result == kGoal ? Constants::greenColor : Constants::redColor;
}

std::span<const int> Latest(std::span<const int> score, std::size_t count) {
  return score.last(std::min(score.size(), count));
}

}  // namespace

void ScoreCard::Show(bool show) {
  GetObject().SetActive(show);
  twoInARow.SetActive(IsTwoInARow());
  goalTally.SetActive(!IsTwoInARow());
  count.SetActive(!IsTwoInARow());
}

void ScoreCard::SetDetails(std::string_view playerName, const engine::Picture& picture) {
  name.SetLiteral(playerName);
  if (picture) profile.SetPicture(picture);
}

void ScoreCard::Draw(std::span<const int> score, int first) {
  const auto& dots = IsTwoInARow() ? streakDots : tallyDots;
  const auto shown = Latest(score.subspan(std::clamp<std::size_t>(first, 0, score.size())), dots.size());
  for (std::size_t i = 0; i < dots.size(); ++i)
    dots[i].SetColor(i < shown.size() ? DotColor(shown[i]) : baseColor);

  const int goals = CountGoals(score);
  streakMarker.SetColor(goals < kWinningStreak ? Constants::twoInARowDefaultColor : Constants::greenColor);
  count.SetText(std::to_string(goals));
}

void NonInteractableUI::SetIcon() {
  Icon.SetActive(IsTwoInARow());
  if (!IsTwoInARow()) return;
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
  const int turnsPlayed = turn ? std::max(turn->turnCount, 1) - 1 : 0;
  Card(player).Draw(score, turnsPlayed / (2 * kShotsPerBlock) * kShotsPerBlock);
}

void NonInteractableUI::UpdatePlayerGoalTally() {
  UpdatePlayerScore(GamePlayData::playerGoals, true);
  UpdatePlayerScore(GamePlayData::opponentGoals, false);
}

void NonInteractableUI::ShowFinalScore() {
  ClearTimers();
  ShowWind(0);
  if (!IsTwoInARow()) return UpdatePlayerGoalTally();
  // A turn's lists hold only the running streak, but the final ones hold the whole match.
  playerCard->Draw(Latest(GamePlayData::playerGoals, kWinningStreak), 0);
  opponentCard->Draw(Latest(GamePlayData::opponentGoals, kWinningStreak), 0);
}

void NonInteractableUI::StopTimers() {
  playerCard->Timer().ExitTrigger();
  opponentCard->Timer().ExitTrigger();
}

void NonInteractableUI::ClearTimers() {
  playerCard->Timer().ClearTimer();
  opponentCard->Timer().ClearTimer();
}

void NonInteractableUI::SetHealth(float timef) { Card(GamePlayData::IsMyTurn).Timer().SetHealth(timef); }

void NonInteractableUI::ShowWind(float wind) { windPanel->Show(wind, GamePlayData::IsMyTurn); }
