/*
 * Checks the numbers of records that come from outside and throws base::JsonError at the first one
 * out of range. The overload for a profile checks its own counters and then hands its bags,
 * attributes and balls to the overloads for those. Nothing is corrected or written, so a caller
 * should check a record before putting it to use: StringParser::TryParse runs the check on a
 * changed copy and drops that copy when it throws.
 */
#include "core/records/sound_numbers.h"

#include <fmt/format.h>

#include <utility>

#include "base/bounds.h"
#include "base/text.h"

using namespace base::bounds;

namespace {

// Far more levels than any attribute or ball reaches, so that all seven of a player's add up, and one more.
constexpr int kMostSkillLevel = 1000;

}  // namespace

// Goes from the profile's own fields to the nested records. A throw ends the check, so one bad
// number is reported even if there are several.
void RequireSoundNumbers(const UserDetails& profile) {
  Require("selectedKitType", profile.selectedKitType, 0, 1);
  // Far more practice levels than anyone plays, and far from the end of the counter.
  constexpr int kMostLevels = 1'000'000;
  // The level shown and the real index are two counters, each checked by itself; nothing here
  // compares them.
  Require("careerModeLevel", profile.careerModeLevel, 0, kMostLevels);
  Require("careerModeRealLevelIndex", profile.careerModeRealLevelIndex, 0, kMostLevels);
  // The spin timer is in milliseconds and the free-coins time in seconds, a factor of 1000 apart,
  // so the two checks must not be swapped.
  RequireUnixMilliseconds("timerForSpinList", profile.timerForSpinList);
  RequireUnixSeconds("freeCoinsTime", profile.freeRewardsData.freeCoinsTime);
  // The coin counters are 64 bits wide and stay out of the list below. Its first pair fixes the
  // number's type as int, so a wider value would be cut down before the check and could then pass.
  RequireCount("currentCoins", profile.currentCoins);
  RequireCount("totalCoins", profile.totalCoins);
  for (const auto& [what, number] : {std::pair{"cash", profile.cash},
                                     {"level", profile.level},
                                     {"userXP", profile.userXP},
                                     {"totalMatchPlayed", profile.totalMatchPlayed},
                                     {"winStreak", profile.winStreak},
                                     {"localWinStreak", profile.localWinStreak},
                                     {"totalWinings", profile.totalWinings},
                                     {"rankingForMatchMaking", profile.rankingForMatchMaking},
                                     {"totalNumOfBagsReceived", profile.totalNumOfBagsReceived},
                                     {"unseenFriendRequestCount", profile.unseenFriendRequestCount}})
    RequireSmallCount(what, number);
  // Written as a negated range so that NaN fails too: both comparisons are false for it, and
  // `xpFill < 0 || xpFill > 100` would let it through.
  if (!(profile.xpFill >= 0 && profile.xpFill <= 100)) throw base::JsonError("\"xpFill\" is out of range");
  RequireSoundNumbers(profile.bagDetails);
  RequireSoundNumbers(profile.userPlayingAttributes);
  RequireSoundNumbers(profile.ballDetails);
}

// The list holds pointers, so the four attributes are not copied. A message names the field but
// not the attribute it belongs to.
void RequireSoundNumbers(const UserPlayingAttributes& attributes) {
  for (const UserPlayingAttributesContent* attribute :
       {&attributes.power, &attributes.accuracy, &attributes.curve, &attributes.goalKeeping}) {
    // Levels have the tighter bound because they are added up: seven of 1000 make 7000, far below
    // the end of an int.
    for (const auto& [what, number] : {std::pair{"playerLevel", attribute->playerLevel},
                                       {"ballLevel", attribute->ballLevel},
                                       {"totalLevel", attribute->totalLevel}})
      Require(what, number, 0, kMostSkillLevel);
    for (const auto& [what, number] : {std::pair{"cards", attribute->cards},
                                       {"coinsRequired", attribute->coinsRequired},
                                       {"cardsRequired", attribute->cardsRequired}})
      RequireSmallCount(what, number);
  }
}

// The stats share the bound of the levels, since they enter the same sums.
void RequireSoundNumbers(const BallDetailsContent& ball) {
  for (const auto& [what, number] : {std::pair{"level", ball.level},
                                     {"power", ball.stats.power},
                                     {"accuracy", ball.stats.accuracy},
                                     {"curve", ball.stats.curve}})
    Require(what, number, 0, kMostSkillLevel);
  for (const auto& [what, number] : {std::pair{"attributeCardsCount", ball.attributeCardsCount},
                                     {"cardsRequired", ball.cardsRequired},
                                     {"coinsRequired", ball.coinsRequired}})
    RequireSmallCount(what, number);
}

void RequireSoundNumbers(const BallDetails& balls) {
  for (const BallDetailsContent& ball : balls.ballDetailsContent) RequireSoundNumbers(ball);
  // The selected ball is a record of its own beside the list, so checking the list does not cover
  // it.
  RequireSoundNumbers(balls.selectedBall);
  for (const auto& [what, number] : {std::pair{"standardBallsCount", balls.standardBallsCount},
                                     {"premiumBallsCount", balls.premiumBallsCount},
                                     {"vipBallsCount", balls.vipBallsCount},
                                     {"totalBallUpgrades", balls.totalBallUpgrades}})
    RequireSmallCount(what, number);
}

// Only the balls of the catalogue are checked here. One bad ball rejects the whole catalogue.
void RequireSoundNumbers(const CustomisationTable& catalogue) {
  for (const BallDetailsContent& ball : catalogue.balls) RequireSoundNumbers(ball);
}

void RequireSoundNumbers(const BagDetails& slots) {
  for (const BagDetailsContent& bag : slots.bags) {
    // The bounds are the first and last state, so a state added outside kLocked to kReady would be
    // refused.
    Require("locked_status", bag.locked_status, BagDetailsContent::kLocked, BagDetailsContent::kReady);
    // Despite its name this is checked as a moment in Unix seconds, not as a length of time.
    RequireUnixSeconds("timeDuration", bag.timeDuration);
    RequireSmallCount("maxCoinReward", bag.maxCoinReward);
    RequireSmallCount("lifetimeBagPosition", bag.lifetimeBagPosition);
    // A slot reads its price as a number.
    if (bag.bagId.empty()) continue;
    // The price is kept as text. With a bag in the slot, text that gives no number is refused, and
    // so is a price such as -5. An empty slot has been skipped by now, so its cost may be blank.
    const auto cost = base::ParseNumber<int>(bag.cost);
    if (!cost || *cost < 0 || *cost > kMostSmallCount)
      throw base::JsonError(fmt::format("the bag {} costs \"{}\"", bag.bagId, bag.cost));
  }
}

void RequireSoundNumbers(const SwitchTurn& turn) {
  for (const auto& [what, number] : {std::pair{"tc", turn.turnCount}, {"rc", turn.roundCount}})
    RequireSmallCount(what, number);
  RequireUnixMilliseconds("stts", turn.switchTurnTimeStamp);
  RequireUnixMilliseconds("gst", turn.zureVodoredTimeStamp);
  // The range reaches equally far below zero: a turn that ended 1500 milliseconds ago has -1500
  // left and passes.
  Require("tlct", turn.timeLeftInCurrentTurn, -kLongestMilliseconds, kLongestMilliseconds);
  for (const GameplayConsumableObject& move : turn.availableMoves) RequireSmallCount("price", move.price);
}
