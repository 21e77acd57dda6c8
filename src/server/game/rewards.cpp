/*
 * Settles a finished match for one player: match counters and rating first, then coins,
 * experience, medals and a bag as the result allows. Settle drives the private helpers, which
 * write straight into the profile, and returns in a Payout what the profile cannot show as a gain.
 * DescribePayout reads the profile as it stands, so it belongs after Settle. A forfeit counts as a
 * match that was not won and earns nothing.
 */
#include "server/game/rewards.h"

#include "core/records/string_parser.h"
#include "core/records/ui_constants.h"
#include "server/players/bag_slots.h"

namespace server {
namespace {

// A player rated this much higher is expected to win ten times as often as he loses.
constexpr float kRatingScale = 400;

void CountMatch(UserDetails& profile, const Result& result, const RewardRules& rules) {
  const bool won = result.kind == Result::kWon;
  ++profile.totalMatchPlayed;
  profile.totalWinings += won;
  profile.winStreak = won ? profile.winStreak + 1 : 0;

  int& rating = profile.rankingForMatchMaking;
  // The Elo expectation: equal ratings give 0.5, an opponent 400 points higher gives 1 / 11. With
  // a step of 30, beating an equal adds 15 and losing to him takes 15, but never below 0.
  const float expected = 1 / (1 + std::pow(10.0f, (result.opponentRating - rating) / kRatingScale));
  rating = std::max(0, rating + static_cast<int>(std::lround(rules.ratingStep * (won - expected))));
}

// Returns the gems for the levels reached.
int GainXp(UserDetails& profile, int xp, const RewardRules& rules) {
  profile.userXP += xp;
  // userXP is the total over all levels, so the steps already climbed come off first. With steps
  // of 100 and 150, a level 2 player with 260 is 160 into his level; he reaches level 3 with 10
  // left over.
  int intoLevel = profile.userXP;
  for (int level = 1; level < profile.level; ++level) intoLevel -= rules.StepFrom(level).xp;

  int gems = 0;
  // The level rises in the loop's header, after the body, so both lines below read the step being
  // left.
  for (; intoLevel >= rules.StepFrom(profile.level).xp; ++profile.level) {
    intoLevel -= rules.StepFrom(profile.level).xp;
    gems += rules.StepFrom(profile.level).gems;
  }
  profile.xpFill = 100.0f * std::max(intoLevel, 0) / rules.StepFrom(profile.level).xp;
  profile.cash += gems;
  return gems;
}

const BagRule& DrawBag(const std::vector<BagRule>& bags, base::Random& random) {
  int totalWeight = 0;
  for (const BagRule& bag : bags) totalWeight += bag.weight;
  // With weights 5, 3 and 2, a draw of 6 falls to 1 and then to -2, which picks the second bag. A
  // bag of weight 0 is never picked.
  int draw = random.Range(0, totalWeight);
  return *std::ranges::find_if(bags, [&](const BagRule& bag) { return (draw -= bag.weight) < 0; });
}

// Into the first empty slot. With none free, the win brings no bag.
void AwardBag(UserDetails& profile, const Tier& tier, const Services& services) {
  BagDetails& slots = profile.bagDetails;
  FillSlots(slots);
  BagDetailsContent* const slot = FirstEmptySlot(slots);
  if (!slot) return;
  const BagKind& kind =
      *services.content.bags.Find(DrawBag(services.content.rewards.bags, services.random).type);
  // Tiers count from 1. A tier beyond the list takes the last entry.
  const auto& coins = kind.coinsByTier;
  *slot = {.tier_type = tier.number,
           .bagId = services.random.Uuid(),
           .bagName = kind.name,
           .bagType = kind.type,
           .timeCreated = base::FormatTime(services.timeline.Date(), base::kIsoPattern),
           .locked_status = BagDetailsContent::kLocked,
           .cost = std::to_string(kind.openNowGems),
           .maxCoinReward = coins[std::clamp<std::size_t>(tier.number, 1, coins.size()) - 1],
           .lifetimeBagPosition = ++profile.totalNumOfBagsReceived};
  FillSlots(slots);
}

}  // namespace

Payout Settle(Player& player, const Result& result, const Tier& tier, const Services& services) {
  const RewardRules& rules = services.content.rewards;
  player.heldStake = 0;
  CountMatch(player.profile, result, rules);

  // The result screen offers a winner a multiple of the pot, and a loser half of it.
  Payout payout;
  if (result.kind == Result::kWon) {
    player.Earn(tier.Prize());
    // The pot itself is paid above, so the limit covers the rest: a factor of 5 on 1000 leaves
    // 4000.
    player.bonusLimit = static_cast<int>((rules.largestGaugeFactor - 1) * tier.Prize());
    payout = {GainXp(player.profile, tier.winXp, rules), tier.winMedals};
    player.medals += payout.medals;
    AwardBag(player.profile, tier, services);
  } else if (result.kind == Result::kLost) {
    player.bonusLimit = tier.Prize() / 2;
    payout.levelUpGems = GainXp(player.profile, tier.lossXp, rules);
  }
  return payout;
}

wire::Object DescribePayout(const Payout& payout, const UserDetails& profile) {
  // These are the new values, whereas the gems and medals below are what this match added.
  const std::vector<UserInfoKeyWise> changes{
      {"currentCoins", profile.currentCoins},
      {"totalCoins", profile.totalCoins},
      {"cash", profile.cash},
      {"level", profile.level},
      {"userXP", profile.userXP},
      {"xpFill", base::ToJson(profile.xpFill)},
      {"totalMatchPlayed", profile.totalMatchPlayed},
      {"totalWinings", profile.totalWinings},
      {"winStreak", profile.winStreak},
      {"rankingForMatchMaking", profile.rankingForMatchMaking},
      {"totalNumOfBagsReceived", profile.totalNumOfBagsReceived},
      {"bagDetails", base::ToJson(profile.bagDetails)},
  };
  return {{NetworkConstants::UPDATED_INFO_KEY_WISE, base::Encode(changes)},
          {NetworkConstants::DELTA_CASH, payout.levelUpGems},
          {NetworkConstants::MEDALS_EARNED, payout.medals}};
}

}  // namespace server
