/*
 * Works out what a player gains over time: challenges, the season's track, wheel prizes and the
 * daily and weekly boards. Periods are named by date texts from Day, Week and Month; these key the
 * board rows and seed the dealt challenges and the bots' scores, so a bot's score can be computed
 * again instead of stored. Changes to a Player are made in memory and the caller has to save him,
 * whereas board XP goes to the database at once. Refresh has to run before challenges are counted
 * or shown on a new day, since Count moves whatever slots it finds.
 */
#include "server/progression/progression.h"

#include "server/content/bot_roster.h"
#include "server/lobby/bag_cards.h"

#include "core/records/progression_rewards.h"
#include "core/records/ui_constants.h"

namespace server::progression {
namespace {

using namespace std::chrono;

constexpr int kBoardSize = 100;
constexpr char kEnglish[] = "en";

// A number that stays the same for the same text on every platform.
std::uint64_t Fingerprint(std::string_view text) {
  // The cast keeps bytes above 127 alike whether char is signed or not, and unsigned overflow
  // wraps by rule, so the value depends on the bytes alone. Seeds rest on it: a change here would
  // deal other challenges and move the bots' scores.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// The title's wording for this count, when its language has one.
std::optional<std::string> FormOf(const ProgressionRules& rules, const ChallengeRule& rule,
                                  const std::string& language) {
  const auto forms = rules.titleForms.find(rule.kind);
  if (forms == rules.titleForms.end()) return std::nullopt;
  const auto ofLanguage = forms->second.find(language);
  if (ofLanguage == forms->second.end()) return std::nullopt;
  const auto form = ofLanguage->second.find(std::string(PluralCategory(language, rule.parts)));
  if (form == ofLanguage->second.end()) return std::nullopt;
  return form->second;
}

// Falls back from the asked language to English, and from there to the rule's id, so that even a
// kind without texts gets a title.
std::string Title(const ProgressionRules& rules, const ChallengeRule& rule, std::string_view language) {
  const auto texts = rules.titles.find(rule.kind);
  if (texts == rules.titles.end()) return rule.id;
  auto text = texts->second.find(std::string(language));
  if (text == texts->second.end()) text = texts->second.find(kEnglish);
  if (text == texts->second.end()) return rule.id;
  // Looks up the plural form by text->first, not by the asked language, so that it is in the same
  // language as the text that was found.
  std::string title = FormOf(rules, rule, text->first).value_or(text->second);
  if (const auto mark = title.find("{n}"); mark != std::string::npos) {
    title.replace(mark, 3, std::to_string(rule.parts));
  }
  return title;
}

bool IsGameplay(std::string_view kind) {
  return kind == Kind::kPlay || kind == Kind::kWin || kind == Kind::kGoals || kind == Kind::kSaves;
}

void Advance(std::vector<ChallengeSlot>& slots, std::string_view kind, int amount,
             const ProgressionRules& rules, std::vector<ChallengeNotified>& news) {
  for (ChallengeSlot& slot : slots) {
    const ChallengeRule* rule = FindRule(rules, slot.id);
    // A finished slot is passed over, so it is not reported again. A slot whose rule is gone from
    // the content stays as it is.
    if (!rule || rule->kind != kind || slot.claimed || slot.parts >= rule->parts) continue;
    // Capped at the goal: 4 of 5 parts and an amount of 3 give 5.
    slot.parts = std::min(rule->parts, slot.parts + amount);
    news.push_back({slot.id, slot.parts});
  }
}

// A bot's score is computed: the seed fixes his share of the period's XP, and the score grows
// evenly with the time passed. With botDailyXp 1000, a share of 0.5 and noon on the daily board,
// he has 1000 * 1 * 0.5 * 43200 / 86400 = 250.
LeaderDetails BotRow(int bot, int board, const std::string& period, base::TimePoint at,
                     const Services& services) {
  const ProgressionRules& rules = services.content.progression;
  base::Random random(Fingerprint(fmt::format("{}/{}/{}", board, period, bot)));
  const int days = board == Boards::kDaily ? 1 : 7;
  const float share = random.Range(0.05f, 1.0f);
  const base::TimePoint end = EndOf(board, period);
  const double length = days * 86400.0;
  // The clamp gives 0 before the period and the full score from its end on. SettleClosedBoards
  // relies on this when it asks for the end itself.
  const double elapsed = std::clamp(length - base::SecondsBetween(at, end), 0.0, length);
  const int xp = static_cast<int>(rules.botDailyXp * days * share * elapsed / length);

  // The board's bots are the roster's, one name each, so that a row opens a stored player's profile.
  std::vector<std::string_view> names;
  for (const BotRoster::Body& body : services.content.bots.bodies)
    names.insert(names.end(), body.names.begin(), body.names.end());
  const std::string_view name = names[static_cast<std::size_t>(bot) % names.size()];
  // The level, from 1 to 40, comes from the bot's number alone, so it is the same on both boards
  // and in each period, unless a stored bot's record replaces it below.
  LeaderDetails row{.userId = BotId(name),
                    .xp = xp,
                    .weeklyXp = xp,
                    .level = 1 + static_cast<int>(Fingerprint(std::to_string(bot)) % 40),
                    .name = std::string(name)};
  if (const auto stored = services.players.Find(row.userId); stored && stored->isBot) {
    row.level = stored->profile.level;
    row.profileImage = stored->profile.profileImage;
  }
  return row;
}

}  // namespace

std::string Day(base::TimePoint time) { return base::FormatTime(time, base::kDatePattern); }

// A week is named by its Monday. c_encoding gives Sunday 0, so (day + 6) % 7 is the number of days
// since Monday: Wednesday 2026-12-30 has 3, goes back 2 and gives 2026-12-28, while a Sunday goes
// back 6.
std::string Week(base::TimePoint time) {
  const sys_days today = floor<days>(time);
  const weekday day{today};
  return Day(today - days((day.c_encoding() + 6) % 7));
}

std::string Month(base::TimePoint time) { return base::FormatTime(time, "yyyy-MM"); }

base::TimePoint EndOfDay(base::TimePoint time) { return floor<days>(time) + days(1); }

base::TimePoint EndOfWeek(base::TimePoint time) {
  return *base::ParseTime(Week(time), base::kDatePattern) + days(7);
}

// Adding a month carries the year, so "2026-12" ends at the start of 2027-01-01. A month that
// ParseTime cannot read gives the zero time.
base::TimePoint EndOfMonth(const std::string& month) {
  const auto start = base::ParseTime(month + "-01", base::kDatePattern);
  if (!start) return {};
  const year_month_day first(floor<days>(*start));
  return sys_days((first.year() / first.month() + months(1)) / 1);
}

// Daily and weekly periods are both named by their first date, so only the length differs: board 1
// with "2026-12-28" ends at the start of 2027-01-04.
base::TimePoint EndOf(int board, const std::string& period) {
  const auto start = base::ParseTime(period, base::kDatePattern);
  if (!start) return {};
  return *start + days(board == Boards::kDaily ? 1 : 7);
}

// Calling it again on the same day changes nothing. A season month that is already set is left
// even when it is over; StartNextSeason moves it on.
void Refresh(Player& player, const Services& services) {
  Progress& progress = player.progress;
  const base::TimePoint now = services.timeline.Date();
  if (progress.seasonMonth.empty()) progress.seasonMonth = Month(now);
  const std::string today = Day(now);
  if (progress.challengeDay != today) {
    progress.challengeDay = today;
    // The seed holds the player and the day, so the same deal comes out again as long as the rules
    // and their order stay the same.
    progress.challenges =
        DealChallenges(services.content.progression, player.profile.userId + "/" + today, {});
    progress.unlocksToday = 0;
  }
  for (const ChallengeRule& rule : services.content.progression.achievements) {
    if (!Contains(progress.achievements, rule.id, &ChallengeSlot::id)) {
      progress.achievements.push_back({.id = rule.id});
    }
  }
}

SeasonObject DescribeSeason(const Player& player, const ProgressionRules& rules, base::TimePoint now) {
  const Progress& progress = player.progress;
  // At 100 medals a level, 250 medals give level 2; the level stops at the last index of the free
  // track.
  SeasonObject season{.userId = player.profile.userId,
                      .premiumEnabled = progress.premiumEnabled,
                      .isCurrentSeason = progress.seasonMonth == Month(now),
                      .currentPoints = progress.seasonMedals,
                      .currentLevel = std::min(progress.seasonMedals / rules.medalsPerLevel,
                                               static_cast<int>(rules.freeTrack.size()) - 1),
                      .seasonNumber = progress.seasonNumber};
  // Levels are positions in the prize list, counted from 0, and claimed holds the same numbers, so
  // reordering a track would move his claims to other prizes.
  const auto track = [&](const std::vector<Prize>& prizes, const std::vector<int>& claimed) {
    std::vector<SeasonRewardObject> rewards;
    for (int level = 0; level < std::ssize(prizes); ++level) {
      const Prize& prize = prizes[level];
      base::Json content = prize.amount;
      if (prize.kind == Prize::kBag) content = base::ToJson(SeasonBagDetails{prize.bag, prize.tier});
      if (prize.kind == Prize::kAttribute || prize.kind == Prize::kBall) {
        content = base::ToJson(CardDetailsContent{std::to_string(prize.amount), prize.item,
                                                  prize.kind == Prize::kBall
                                                      ? UIConstants::BAG_CARD_BALL_ATTRIBUTE
                                                      : UIConstants::BAG_CARD_PLAYER_ATTRIBUTE});
      }
      rewards.push_back({.rewardClaimed = Contains(claimed, level),
                         .rewardType = prize.kind,
                         .content = base::PrintJson(content)});
    }
    return rewards;
  };
  season.seasonRewards = track(rules.freeTrack, progress.freeClaimed);
  season.premiumRewards = track(rules.premiumTrack, progress.premiumClaimed);
  return season;
}

void StartNextSeason(Player& player, base::TimePoint now) {
  Progress& progress = player.progress;
  progress.seasonMonth = Month(now);
  ++progress.seasonNumber;
  progress.seasonMedals = 0;
  progress.premiumEnabled = false;
  progress.freeClaimed.clear();
  progress.premiumClaimed.clear();
}

void GainMedals(Player& player, int medals, base::TimePoint now) {
  player.medals += medals;
  // Once the month has changed, medals add to his total only, until StartNextSeason sets the new
  // month.
  if (player.progress.seasonMonth == Month(now)) player.progress.seasonMedals += medals;
}

std::vector<ChallengeNotified> Count(Player& player, std::string_view kind, int amount,
                                     const ProgressionRules& rules) {
  std::vector<ChallengeNotified> news;
  if (amount <= 0) return news;
  Advance(player.progress.challenges, kind, amount, rules, news);
  Advance(player.progress.achievements, kind, amount, rules, news);
  return news;
}

// The pointer is into rules and lives no longer than they do. An id that stands in two pools gives
// the first, in the order below; null when no pool has it.
const ChallengeRule* FindRule(const ProgressionRules& rules, std::string_view id) {
  for (const auto* pool : {&rules.gameplay, &rules.interface, &rules.achievements}) {
    if (const auto rule = std::ranges::find(*pool, id, &ChallengeRule::id); rule != pool->end()) {
      return &*rule;
    }
  }
  return nullptr;
}

std::vector<ChallengeObject> DescribeChallenges(const std::vector<ChallengeSlot>& slots,
                                                const ProgressionRules& rules, std::string_view language) {
  std::vector<ChallengeObject> challenges;
  for (const ChallengeSlot& slot : slots) {
    const ChallengeRule* rule = FindRule(rules, slot.id);
    if (!rule) continue;
    const std::string title = Title(rules, *rule, language);
    challenges.push_back(
        {.challengeId = slot.id,
         .challengeHeading = title,
         .notificationHeading = title,
         .description = title,
         .challengeImageID = rule->icon,
         .subCategory = rule->icon,
         .rewardClaimed = slot.claimed,
         .premiumChallenge = slot.premium,
         .partCompleted = slot.parts,
         .totalParts = rule->parts,
         .rewards = {rule->medals, rule->gems},
         .challengeType = IsGameplay(rule->kind) ? ChallengeType::Gameplay : ChallengeType::UI});
  }
  return challenges;
}

// Deals from the gameplay and interface rules that are not in dealt, and marks the last one as
// premium: with challengesPerDay 4 that is the fourth, and with only 2 rules left it is the
// second.
std::vector<ChallengeSlot> DealChallenges(const ProgressionRules& rules, std::string_view seed,
                                          const std::vector<ChallengeSlot>& dealt) {
  base::Random random(Fingerprint(seed));
  std::vector<const ChallengeRule*> pool;
  for (const auto* rules_ : {&rules.gameplay, &rules.interface}) {
    for (const ChallengeRule& rule : *rules_) {
      if (!Contains(dealt, rule.id, &ChallengeSlot::id)) pool.push_back(&rule);
    }
  }
  random.Shuffle(pool);
  std::vector<ChallengeSlot> slots;
  const int count = std::min<int>(rules.challengesPerDay, static_cast<int>(pool.size()));
  for (int i = 0; i < count; ++i) slots.push_back({.id = pool[i]->id, .premium = i == count - 1});
  return slots;
}

bool Speaks(const ProgressionRules& rules, std::string_view language) {
  return !rules.titles.empty() && rules.titles.begin()->second.contains(std::string(language));
}

std::vector<CardDetailsContent> OpenBag(Player& player, std::string_view type, int tier,
                                        const Services& services) {
  // Opened at once, but drawn and paid like a bag from a slot, from the same tables.
  const BagKind* const kind = services.content.bags.Find(type);
  if (!kind) return {};
  const auto& coins = kind->coinsByTier;
  // Tier 0 is taken as 1. With three coin entries, tier 5 reads the third, while tier_type stays
  // 5.
  const BagDetailsContent bag{
      .tier_type = std::max(tier, 1),
      .bagName = kind->name,
      .bagType = kind->type,
      .maxCoinReward = coins[std::clamp<std::size_t>(std::max(tier, 1), 1, coins.size()) - 1]};
  return RollAndPay(bag, *kind, player, services);
}

// Changes the player and returns what was given. The form of claimedReward follows the kind: a
// number for coins and gems, an encoded record or list for the others, where attributes and balls
// give the whole record after the change.
Granted Pay(Player& player, const Prize& prize, const Services& services) {
  UserDetails& profile = player.profile;
  Granted granted;
  switch (prize.kind) {
    case Prize::kCoins:
      player.Earn(prize.amount);
      granted.claimedReward = std::to_string(prize.amount);
      break;
    case Prize::kGems:
      profile.cash += prize.amount;
      granted.claimedReward = std::to_string(prize.amount);
      break;
    case Prize::kBag:
      granted.cards = OpenBag(player, prize.bag, prize.tier, services);
      granted.bagType = prize.bag;
      granted.claimedReward = base::Encode(granted.cards);
      break;
    case Prize::kAttribute: {
      const auto& ids = UIConstants::attributeIds;
      const std::size_t index = std::ranges::find(ids, prize.item) - ids.begin();
      UserPlayingAttributes& all = profile.userPlayingAttributes;
      // An item that names no attribute gives an index equal to ids.size(), and then no cards are
      // added. The array has to keep the order of attributeIds.
      if (index < ids.size()) {
        std::array{&all.power, &all.accuracy, &all.curve, &all.goalKeeping}[index]->cards += prize.amount;
      }
      granted.claimedReward = base::Encode(all);
      break;
    }
    case Prize::kBall: {
      BallDetails& balls = profile.ballDetails;
      auto ball = std::ranges::find(balls.ballDetailsContent, balls.selectedBall.id, &BallDetailsContent::id);
      if (ball != balls.ballDetailsContent.end()) {
        ball->attributeCardsCount += prize.amount;
        // selectedBall is a second copy of the list's entry, so it has to be written again after
        // the entry changes.
        balls.selectedBall = *ball;
      }
      granted.claimedReward = base::Encode(balls);
      break;
    }
    default: {
      player.consumables[prize.consumable] += prize.amount;
      const std::vector<ConsumableObject> given{
          {.consumableType = prize.kind, .consumableId = prize.consumable, .consumableCount = prize.amount}};
      granted.claimedReward = base::Encode(given);
    }
  }
  return granted;
}

PendingSpin DrawSpin(SpinSource source, const ProgressionRules& rules, base::Random& random) {
  int total = 0;
  for (const Prize& prize : rules.spinPrizes) total += prize.weight;
  // Each prize takes a stretch of the draw as long as its weight. With weights 5, 3 and 2, a draw
  // of 6 leaves 1 after the first and -2 after the second, so slot 1 wins; a weight of 0 is never
  // drawn.
  int draw = random.Range(0, total);
  int slot = 0;
  while ((draw -= rules.spinPrizes[slot].weight) >= 0) ++slot;
  // The whole wheel is copied, so slot still points at the prize that was drawn if the rules
  // change before it is paid.
  return {.source = source, .slot = slot, .wheel = rules.spinPrizes};
}

namespace {

// The record and its type code, as the wheel carries them.
std::pair<base::Json, SpinRewardType> SpinRecord(const Prize& prize) {
  if (prize.kind == Prize::kBag) {
    return {base::ToJson(BagReward{prize.bag, prize.tier}), SpinRewardType::Bag};
  }
  // Gems reach each step sooner: 15 gems give 1 and 50 give 2, where coins need 300 and 1000.
  const int stack = prize.amount >= 1000 || (prize.kind == Prize::kGems && prize.amount >= 50)  ? 2
                    : prize.amount >= 300 || (prize.kind == Prize::kGems && prize.amount >= 15) ? 1
                                                                                                : 0;
  return {base::ToJson(CurrencyReward{prize.amount, prize.kind == Prize::kGems ? 1 : 0, stack}),
          SpinRewardType::Currency};
}

}  // namespace

wire::Object DescribeSpin(const PendingSpin& spin) {
  base::Json records = base::Json::array();
  std::vector<int> types;
  // The two lists run in step and slot is an index into both, so no prize may be left out or
  // moved.
  for (const Prize& prize : spin.wheel) {
    auto [record, type] = SpinRecord(prize);
    records.push_back(std::move(record));
    types.push_back(static_cast<int>(type));
  }
  return {{NetworkConstants::SPIN_OBJECT_LIST, base::PrintJson(records)},
          {NetworkConstants::SPIN_TYPE_LIST, base::PrintJson(base::ToJson(types))},
          {NetworkConstants::REWARD_INDEX, spin.slot}};
}

DeserialiseReward StoredForm(const Prize& prize) {
  auto [record, type] = SpinRecord(prize);
  return {base::PrintJson(record), static_cast<int>(type)};
}

void CountBoardXp(const Player& player, int xp, const Services& services) {
  if (xp <= 0) return;
  // One reading of the clock serves both boards, so XP won around midnight cannot fall on
  // different sides of it.
  const base::TimePoint now = services.timeline.Date();
  services.boards.Add(Boards::kDaily, Day(now), player.profile.userId, xp);
  services.boards.Add(Boards::kWeekly, Week(now), player.profile.userId, xp);
}

// Mixes the stored scores with bots' scores computed for the moment `at`. Only higher scores push
// the rank down, so an equal one does not cost him a place.
Standing Rank(const std::string& userId, int board, const std::string& period, base::TimePoint at,
              const Services& services) {
  Standing standing;
  standing.xp = services.boards.Xp(board, period, userId);
  std::vector<Boards::Score> scores = services.boards.Standings(board, period);
  // The player who asks stands on the board before his first XP of the period too, with none: he is given
  // a rank, and the rows and the count of players have to hold him where that rank puts him.
  if (std::ranges::find(scores, userId, &Boards::Score::userId) == scores.end()) {
    scores.push_back({userId, 0});
  }
  std::vector<LeaderDetails> rows;
  for (const Boards::Score& score : scores) {
    // Scores come highest first, so after a hundred rows the rest are only counted, which spares
    // reading their player records. The player who asks is let through, so that his row is built
    // however low he stands.
    if (std::ssize(rows) >= kBoardSize && score.userId != userId) {
      ++standing.players;
      if (score.xp > standing.xp) ++standing.rank;
      continue;
    }
    const auto player = services.players.Find(score.userId);
    if (!player) continue;
    const UserDetails& profile = player->profile;
    rows.push_back({.userId = score.userId,
                    .xp = score.xp,
                    .weeklyXp = score.xp,
                    .numCoins = profile.currentCoins,
                    .level = profile.level,
                    .name = profile.userName,
                    .country = profile.country,
                    .profileImage = profile.profileImage});
  }
  for (int bot = 0; bot < services.content.progression.bots; ++bot) {
    rows.push_back(BotRow(bot, board, period, at, services));
  }
  std::ranges::stable_sort(rows, std::greater{}, &LeaderDetails::xp);
  standing.players += std::ssize(rows);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].rank = static_cast<std::int64_t>(i) + 1;
    if (rows[i].xp > standing.xp) ++standing.rank;
  }
  // A player level with others is shown above them.
  if (const auto own = std::ranges::find(rows, userId, &LeaderDetails::userId); own != rows.end()) {
    std::rotate(rows.begin() + (standing.rank - 1), own, own + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<std::int64_t>(i) + 1;
  }
  if (std::ssize(rows) > kBoardSize) rows.resize(kBoardSize);
  standing.top = std::move(rows);
  return standing;
}

void SettleClosedBoards(Player& player, const Services& services) {
  const base::TimePoint now = services.timeline.Date();
  const ProgressionRules& rules = services.content.progression;
  const std::string& userId = player.profile.userId;
  for (const Boards::Unpaid& closed : services.boards.Closed(userId, Day(now), Week(now))) {
    // Settled even when no prize follows, or Closed would list the period again at the next call.
    // The rewards go only into player, so the caller has to save him.
    services.boards.Settle(closed.board, closed.period, userId);
    const Standing standing =
        Rank(userId, closed.board, closed.period, EndOf(closed.board, closed.period), services);
    const auto& prizes = closed.board == Boards::kDaily ? rules.dailyPrizes : rules.weeklyPrizes;
    // Takes the first prize whose toRank covers the rank, so the prizes must be listed by rising
    // toRank: with 1, 3 and 10, rank 2 gets the second and rank 11 gets none.
    const auto prize =
        std::ranges::find_if(prizes, [&](const RankPrize& p) { return standing.rank <= p.toRank; });
    if (prize == prizes.end()) continue;
    player.progress.boardRewards.push_back(
        {.id = fmt::format("{}-{}-{}", closed.board == Boards::kDaily ? "daily" : "weekly", closed.period,
                           services.random.Uuid().substr(0, 8)),
         .board = closed.board,
         .period = closed.period,
         .rank = static_cast<int>(standing.rank),
         .xp = closed.xp,
         .bag = prize->bag});
  }
}

}  // namespace server::progression
