/*
 * Draws one player's results as coloured dots, a goal count and a streak marker. The game mode
 * decides which set of dots is used and which widgets Show turns on. Draw repaints each dot in the
 * set on every call, so nothing lingers from an earlier block.
 */
#include "online_match/hud/score_card.h"

#include "core/records/constants.h"
#include "core/records/protocol/switch_turn.h"
#include "core/session/game_mode_data.h"
#include "online_match/client/score.h"

REGISTER_BEHAVIOUR(ScoreCard);

namespace {

constexpr int kWinningStreak = 2;
constexpr Color baseColor{1, 1, 1, 1};

Color DotColor(int result) {
  // A shot without a result yet looks the same as an empty dot.
  if (result == SwitchTurn::kNoResult) return baseColor;
  return result == kGoal ? Constants::greenColor : Constants::redColor;
}

std::span<const int> Latest(std::span<const int> score, std::size_t count) {
  return score.last(std::min(score.size(), count));
}

}  // namespace

bool ScoreCard::IsTwoInARow() { return GameModeData::currentGameMode == GameModes::TWO_IN_ROW; }

void ScoreCard::Show(bool show) {
  GetObject().SetActive(show);
  twoInARow.SetActive(IsTwoInARow());
  goalTally.SetActive(!IsTwoInARow());
  count.SetActive(!IsTwoInARow());
}

void ScoreCard::SetDetails(std::string_view playerName, const engine::Picture& picture) {
  name.SetLiteral(playerName);
  SetPicture(picture);
}

void ScoreCard::SetPicture(const engine::Picture& picture) {
  if (picture) profile.SetPicture(picture);
}

void ScoreCard::Draw(std::span<const int> score, int first) {
  const auto& dots = IsTwoInARow() ? streakDots : tallyDots;
  // An offset past the end is clamped and leaves no entries. With 7 entries and first at 5, two
  // dots get a result and the rest the base colour.
  const auto shown = Latest(score.subspan(std::clamp<std::size_t>(first, 0, score.size())), dots.size());
  for (std::size_t i = 0; i < dots.size(); ++i)
    dots[i].SetColor(i < shown.size() ? DotColor(shown[i]) : baseColor);

  // Counts the whole list, not just the entries on the dots, so the number keeps rising from block
  // to block.
  const int goals = CountGoals(score);
  streakMarker.SetColor(goals < kWinningStreak ? Constants::twoInARowDefaultColor : Constants::greenColor);
  count.SetText(std::to_string(goals));
}

// Cuts the list before Draw counts it. Otherwise two goals far apart in the match would turn the
// marker green.
void ScoreCard::DrawStreak(std::span<const int> score) { Draw(Latest(score, kWinningStreak), 0); }
