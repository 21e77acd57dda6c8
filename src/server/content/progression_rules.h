#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "base/text.h"

namespace server {

// Something that a season level, a spin, a day of the calendar or a place on a board gives. `kind` is the
// season's reward code: 0 coins, 1 gems, 2 bag, 3 spin, 4 attribute cards, 5 to 9 consumables.
struct Prize {
  static constexpr int kCoins = 0, kGems = 1, kBag = 2, kSpin = 3, kAttribute = 4, kBooster = 5, kBall = 6,
                       kSpecialShot = 7, kSpecialEffect = 8, kSpecialCards = 9;

  int kind = kCoins;
  int amount = 0;      // Coins, gems or cards.
  std::string bag;     // "BASIC", "ADVANCE" or "PRO".
  int tier = 1;        // Of a bag.
  std::string item;    // An attribute's id, or an outfit item's.
  std::string name;    // Of an outfit item.
  int consumable = 0;  // A ShotType number.
  int weight = 0;      // On the wheel: its share of the draws.

  RECORD_FIELDS(kind, amount, bag, tier, item, name, consumable, weight)
};

// A challenge or an achievement. Its title is a text of `titles`, with {n} for the parts.
struct ChallengeRule {
  std::string id;
  std::string kind;  // What counts: see progression/challenges.h.
  int parts = 1;
  int medals = 0;
  int gems = 0;
  std::string icon;

  RECORD_FIELDS(id, kind, parts, medals, gems, icon)
};

// Which place on a board earns which bag, for the places up to `toRank`.
struct RankPrize {
  int toRank = 0;
  std::string bag;

  RECORD_FIELDS(toRank, bag)
};

// Coins or gems that grow with the level, up to a cap.
struct Scale {
  int start = 0;  // At level 1.
  int perLevel = 0;
  int most = 0;

  int At(int level) const { return std::min(start + perLevel * (std::max(level, 1) - 1), most); }

  RECORD_FIELDS(start, perLevel, most)
};

// What the season, the challenges, the boards, the wheel and the calendar give: progression.json.
struct ProgressionRules {
  // The season.
  int medalsPerLevel = 25;
  std::vector<Prize> freeTrack, premiumTrack;  // One a level, from level 0.

  // The challenges of a day, of which the last is the premium one.
  int challengesPerDay = 0;
  int unlockGems = 0;     // For a fresh set.
  int unlocksPerDay = 0;  // How many fresh sets a day may bring.
  std::vector<ChallengeRule> gameplay, interface, achievements;
  std::string achievementBag;
  // By title key, then by language code.
  std::map<std::string, std::map<std::string, std::string>> titles;
  // Where a language words a title by its count: by title key, language code, then the count's plural
  // category ("one", "few", "many"; see PluralCategory). The title above serves every other count.
  std::map<std::string, std::map<std::string, std::map<std::string, std::string>>> titleForms;

  // The boards.
  int bots = 0;
  int botDailyXp = 0;  // The most that a bot gains in a day.
  std::vector<RankPrize> dailyPrizes, weeklyPrizes;

  // The wheel.
  int spinHours = 0;
  std::vector<Prize> spinPrizes;
  int adMultiplier = 1;  // For coins and gems that a rewarded ad upgrades.

  // The login calendar, one entry a day for seven days, and the free rewards.
  std::vector<std::vector<Prize>> calendar;
  int freeRewardSeconds = 0;
  Scale freeCoins, freeGems;

  RECORD_FIELDS(medalsPerLevel, freeTrack, premiumTrack, challengesPerDay, unlockGems, unlocksPerDay,
                gameplay, interface, achievements, achievementBag, titles, titleForms, bots, botDailyXp,
                dailyPrizes, weeklyPrizes, spinHours, spinPrizes, adMultiplier, calendar, freeRewardSeconds,
                freeCoins, freeGems)
};

using base::PluralCategory;

}  // namespace server
