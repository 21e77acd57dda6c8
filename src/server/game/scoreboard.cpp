#include "server/game/scoreboard.h"

#include "core/records/protocol/switch_turn.h"

namespace server {
namespace {

constexpr int kRegularRounds = 5;
constexpr int kWinningStreak = 2;

}  // namespace

std::optional<Side> Scoreboard::Winner() const {
  for (const Side side : kSides) {
    if (HasWon(side)) return side;
  }
  return std::nullopt;
}

bool Scoreboard::IsDecisive(Side striker) const {
  return std::ranges::any_of(std::array{true, false}, [&](bool scored) {
    Scoreboard afterwards = *this;
    afterwards.Record(striker, scored);
    return afterwards.Winner().has_value();
  });
}

int Scoreboard::Goals(Side side) const { return static_cast<int>(std::ranges::count(shots[side], 1)); }

std::vector<int> Scoreboard::Marks(Side side) const {
  if (mode != GameModes::TWO_IN_ROW) return shots[side];
  // This card has two dots, for the running streak. Like any card it skips the entries of earlier blocks of
  // five rounds, so those are filled in as blanks.
  const int finishedBlocks = ShotCount() / (2 * kRegularRounds);
  std::vector<int> marks(finishedBlocks * kRegularRounds, SwitchTurn::kNoResult);
  marks.insert(marks.end(), Streak(side), 1);
  return marks;
}

bool Scoreboard::HasWon(Side side) const {
  if (mode == GameModes::TWO_IN_ROW) return Streak(side) >= kWinningStreak;
  // A round that has begun is played out, unless the other side can no longer catch up.
  const Side other = Opposite(side);
  const int rounds = std::max(kRegularRounds, (ShotCount() + 1) / 2);
  return Goals(side) > Goals(other) + rounds - std::ssize(shots[other]);
}

int Scoreboard::Streak(Side side) const {
  const auto& own = shots[side];
  return static_cast<int>(std::find(own.rbegin(), own.rend(), 0) - own.rbegin());
}

}  // namespace server
