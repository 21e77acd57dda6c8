#pragma once

#include <string>
#include <vector>

#include "core/records/bags.h"
#include "core/records/challenges.h"
#include "core/records/leaderboard.h"
#include "core/records/season.h"
#include "server/services.h"
#include "wire/value.h"

// What a player earns besides matches: the season, challenges, the wheel, the calendar and the boards.
// Everything here changes only the Player it is given; the caller stores it.
namespace server::progression {

// Calendar keys, in UTC: "2026-12-29", the Monday that starts the week, "2026-12".
std::string Day(base::TimePoint time);
std::string Week(base::TimePoint time);
std::string Month(base::TimePoint time);
base::TimePoint EndOfDay(base::TimePoint time);
base::TimePoint EndOfWeek(base::TimePoint time);
// The first moment after the season of `month`.
base::TimePoint EndOfMonth(const std::string& month);

// Starts the first season, and deals today's challenges when the day has changed.
void Refresh(Player& player, const Services& services);

// ---- The season

SeasonObject DescribeSeason(const Player& player, const ProgressionRules& rules, base::TimePoint now);
// The season is over, so the next one begins at level 0.
void StartNextSeason(Player& player, base::TimePoint now);
// Also counts towards the season while it runs.
void GainMedals(Player& player, int medals, base::TimePoint now);

// ---- Challenges

// What a challenge counts. Gameplay kinds are counted when a match is settled, the others at the lobby
// operation that does them.
namespace Kind {
inline constexpr char kPlay[] = "play", kWin[] = "win", kGoals[] = "goals", kSaves[] = "saves";
inline constexpr char kSpin[] = "spin", kDailyLogin[] = "daily_login", kSeasonClaim[] = "season_claim",
                      kBoards[] = "boards";
}  // namespace Kind

// The challenges and the achievements that moved on, as their client is told.
std::vector<ChallengeNotified> Count(Player& player, std::string_view kind, int amount,
                                     const ProgressionRules& rules);
std::vector<ChallengeObject> DescribeChallenges(const std::vector<ChallengeSlot>& slots,
                                                const ProgressionRules& rules, std::string_view language);
const ChallengeRule* FindRule(const ProgressionRules& rules, std::string_view id);
// A set of challenges other than those dealt already, the same for the same seed.
std::vector<ChallengeSlot> DealChallenges(const ProgressionRules& rules, std::string_view seed,
                                          const std::vector<ChallengeSlot>& dealt);
// Whether the language is one that the challenge titles are written in.
bool Speaks(const ProgressionRules& rules, std::string_view language);

// ---- Prizes and bags

// What a prize paid, in the shape that its reply carries.
struct Granted {
  std::string claimedReward;  // JSON, by the prize's kind.
  std::string bagType;        // Of a bag.
  std::vector<CardDetailsContent> cards;
};

// Pays a prize other than a spin into the player's profile.
Granted Pay(Player& player, const Prize& prize, const Services& services);
// Opens a bag of `type` at once and pays its cards.
std::vector<CardDetailsContent> OpenBag(Player& player, std::string_view type, int tier,
                                        const Services& services);

// ---- The wheel

// Draws the prize of a spin, which the player holds until he has spun and claimed it.
PendingSpin DrawSpin(SpinSource source, const ProgressionRules& rules, base::Random& random);
// The wheel and where it stops, as "get_spin_list" and the spin rewards give them.
wire::Object DescribeSpin(const PendingSpin& spin);
DeserialiseReward StoredForm(const Prize& prize);

// ---- The boards

// Adds a match's XP to the running daily and weekly board.
void CountBoardXp(const Player& player, int xp, const Services& services);

struct Standing {
  std::vector<LeaderDetails> top;  // The best hundred, real players and bots, in order.
  std::int64_t rank = 1;
  std::int64_t players = 0;
  int xp = 0;
};
// The board as it stands at `at`, which is within `period` or its very end.
Standing Rank(const std::string& userId, int board, const std::string& period, base::TimePoint at,
              const Services& services);
base::TimePoint EndOf(int board, const std::string& period);
// Turns the player's closed periods into prizes to collect, once each.
void SettleClosedBoards(Player& player, const Services& services);

}  // namespace server::progression
