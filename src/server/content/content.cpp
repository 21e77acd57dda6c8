/*
 * Reads the server's data files into one Content and hands it over only when they are sound by
 * themselves and agree with each other. Load is the way in: most files go through LoadChecked,
 * which parses one and asks the MakesSense overload for its record. Upgrades and bags are only
 * parsed at first, because their checks need the catalogue or the rewards as well. Once everything
 * is in memory, Load compares the files in pairs or threes. The checks only answer yes or no;
 * Unfit, or a throw in Load, turns a no into an error that names a file.
 */
#include "server/content/content.h"

#include <set>
#include "base/text.h"
#include "core/records/bags.h"
#include "core/records/ui_constants.h"
#include "match/rules/shot_records.h"

namespace server {

namespace {

using std::ranges::all_of;

// The test for emptiness matters because all_of is true of an empty list. Lists that may be empty
// are checked with plain all_of instead.
bool IsFilledWith(const auto& list, auto isSound) { return !list.empty() && all_of(list, isSound); }

// Levels from 2 on, one step at a time, none past the highest, each dearer than none.
bool IsLadder(const std::vector<StatsLevel>& levels) {
  // The entry at index i must be level i + 2, so 2, 3, 4 passes while 2, 4 fails at index 1, where
  // 3 is expected. Gaps, repeats and a wrong order are all refused by this one comparison.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i].level != static_cast<int>(i) + 2 || levels[i].cards <= 0 || levels[i].valueInCoins <= 0) {
      return false;
    }
  }
  // An empty ladder fails here, before back() is called. As the levels rise one by one, checking
  // the last is enough to keep them all within the highest.
  return !levels.empty() && levels.back().level <= UpgradeRules::kHighestLevel;
}

// Both ends are allowed: a ball may have 0 in a stat, or exactly the highest.
bool IsStat(int stat) { return stat >= 0 && stat <= UpgradeRules::kHighestBallStat; }

bool MakesSense(const CustomisationTable& table) {
  const auto isBall = [](const BallDetailsContent& ball) {
    return ball.id.starts_with("777") && ball.level >= 1 && ball.level <= UpgradeRules::kHighestLevel &&
           IsStat(ball.stats.power) && IsStat(ball.stats.accuracy) && IsStat(ball.stats.curve) &&
           ball.nextAttribute >= 0 && ball.nextAttribute <= 2;
  };
  // Only shoes and gloves must have items here; the lists of shirts, pants and socks are not
  // looked at. The four attributes are passed as pointers, so their ladders are checked in place
  // and not copied.
  const Stats& stats = table.stats;
  return IsFilledWith(table.balls, isBall) && !table.kits.shoes.listDetails.empty() &&
         !table.kits.gloves.listDetails.empty() &&
         all_of(std::array{&stats.shotPower, &stats.accuracy, &stats.curve, &stats.goalKeeping},
                [](const StatsAttributes* attribute) { return IsLadder(attribute->levels); });
}

bool ListsBall(const CustomisationTable& table, std::string_view id) {
  return std::ranges::find(table.balls, id, &BallDetailsContent::id) != table.balls.end();
}

// An item of the outfit that players choose; bodies come with the account.
bool ListsOutfitItem(const CustomisationTable& table, std::string_view id) {
  const Kits& kits = table.kits;
  return std::ranges::any_of(std::array{&kits.shirt, &kits.pant, &kits.socks, &kits.shoes, &kits.gloves},
                             [&](const KitProperties* kit) {
                               return std::ranges::find(kit->listDetails, id, &KitListDetail::id) !=
                                      kit->listDetails.end();
                             });
}

// Every ball type has its ladder, and whatever an ad unlocks is in the catalogue.
bool Fits(const UpgradeRules& rules, const CustomisationTable& table) {
  // A ball type without levels is refused too, as IsLadder turns down an empty ladder. The list of
  // ad unlocks may be empty.
  return all_of(table.balls,
                [&](const BallDetailsContent& ball) { return IsLadder(rules.LadderOf(ball.type)); }) &&
         all_of(rules.adUnlocks,
                [&](const std::string& id) { return ListsBall(table, id) || ListsOutfitItem(table, id); });
}

bool MakesSense(const ShopSections& shop) {
  // Ids seen so far, over all sections together, so an item cannot be on sale twice even in
  // different sections. The views point into the shop's own strings, which outlive the set.
  std::set<std::string_view> ids;
  const auto isOffer = [&](const ShopOffer& offer) {
    const bool consumable = offer.IsConsumable();
    const bool known = offer.itemType >= ShopOffer::kSpecialShot && offer.itemType <= ShopOffer::kCoins;
    // The order counts: an empty id stops the chain before it is inserted, and insert reports
    // false in second for an id already there. Copies of the lambda share the set, since it is
    // captured by reference.
    return !offer.itemId.empty() && ids.insert(offer.itemId).second && (known || offer.IsItem()) &&
           offer.count > 0 && (!offer.IsItem() || offer.count == 1) && offer.price > 0 &&
           (consumable ? offer.consumableId > 0 && offer.consumableId < Player::kConsumableKinds
                       : offer.consumableId == 0);
  };
  return IsFilledWith(shop, [&](const auto& section) { return IsFilledWith(section, isOffer); });
}

// A consumable is sold in the category in which matches offer it.
bool SellsWhatMatchesKnow(const ShopSections& shop, const MatchRules& rules) {
  return all_of(shop, [&](const auto& section) {
    return all_of(section, [&](const ShopOffer& offer) {
      // The number alone is not enough: the rule's category, as an int, must equal the offer's
      // item type. The two enumerations therefore have to keep the same values, and renumbering
      // one makes sound shops fail here.
      return !offer.IsConsumable() || std::ranges::any_of(rules.consumables, [&](const ConsumableRule& rule) {
        return rule.id == offer.consumableId && static_cast<int>(rule.category) == offer.itemType;
      });
    });
  });
}

// An outfit item or a ball on sale is one of the catalogue, of the kind that the offer says.
bool SellsRealItems(const ShopSections& shop, const CustomisationTable& table) {
  return all_of(shop, [&](const auto& section) {
    return all_of(section, [&](const ShopOffer& offer) {
      switch (offer.itemType) {
        case ShopOffer::kOutfit: return ListsOutfitItem(table, offer.itemId);
        case ShopOffer::kBall: return ListsBall(table, offer.itemId);
        // Other types name nothing that the catalogue lists; consumables among them are checked by
        // SellsWhatMatchesKnow.
        default: return true;
      }
    });
  });
}

// An item is sold in one way: what the shop sells for gems no ad unlocks and no bag gives, so that a player
// who paid for it is never undercut. A bag may hold cards of a ball of the shop, which only its owners draw.
bool SellsEachItemOneWay(const ShopSections& shop, const UpgradeRules& rules, const BagRules& bags) {
  // True when the item can be had without the shop, through an ad or from a bag of any kind and
  // tier. It only walks the lists, so it can run before the bags themselves have been checked.
  const auto elsewhere = [&](const std::string& id) {
    return rules.IsAdUnlock(id) || std::ranges::any_of(bags.kinds, [&](const BagKind& kind) {
             return std::ranges::any_of(kind.dropsByTier, [&](const std::vector<CardDrop>& drops) {
               return std::ranges::any_of(drops, [&](const CardDrop& drop) {
                 // Only a card that gives the item itself counts. A card of ball attributes may
                 // name the same ball, since it does not hand the ball over.
                 return drop.card == UIConstants::BAG_CARD_ASSET &&
                        std::ranges::find(drop.ids, id) != drop.ids.end();
               });
             });
           });
  };
  return all_of(shop, [&](const auto& section) {
    return all_of(section,
                  [&](const ShopOffer& offer) { return !offer.IsItem() || !elsewhere(offer.itemId); });
  });
}

// Every card of the card shop is sold under its own uid, for coins, and gives something.
bool MakesSense(const CardShopRules& shop) {
  // One set for all categories, promoted cards included. CardShopRules::Find returns the first
  // card with a uid, so a second one with the same uid could never be bought.
  std::set<std::string_view> ids;
  const auto isOffer = [&](const CardShopOffer& offer) {
    // The attribute is looked at only for attribute cards, where it must be 0 to 3; a pack of gems
    // may carry any value there.
    const bool known = offer.kind == CardShopOffer::kGems || (offer.kind == CardShopOffer::kAttribute &&
                                                              offer.attribute >= 0 && offer.attribute <= 3);
    return !offer.id.empty() && ids.insert(offer.id).second && known && offer.amount > 0 && offer.coins > 0;
  };
  return IsFilledWith(shop.categories, [&](const CardShopCategory& category) {
    // A category may do without a promoted card, but not without ordinary ones: a promoted card
    // alone does not fill it.
    return !category.uid.empty() && (!category.promoted || isOffer(*category.promoted)) &&
           IsFilledWith(category.cards, isOffer);
  });
}

// This record is the account that newcomers start from, so it may not begin with coins held for a
// match.
bool MakesSense(const Player& player) { return player.profile.level > 0 && player.heldStake == 0; }

bool MakesSense(const MatchRules& rules) {
  const auto isTier = [](const Tier& tier) {
    // The number must be an index into TIER_COST other than 0: with a table of five entries, 1 to
    // 4 would pass.
    return tier.number > 0 && tier.number < std::ssize(Constants::TIER_COST) && !tier.winds.empty() &&
           tier.mostStoppers > 0 && tier.targets > 0;
  };
  const auto isConsumable = [](const ConsumableRule& rule) {
    // Unlike in the shop, 0 is a valid number here, and a price of 0 is allowed.
    return rule.id >= 0 && rule.id < Player::kConsumableKinds && rule.price >= 0;
  };
  return IsFilledWith(rules.tiers, isTier) && all_of(rules.consumables, isConsumable) &&
         rules.idleTurnsToForfeit > 0 && rules.pacing.turn > 0;
}

bool MakesSense(const RewardRules& rules) {
  // The types of these bags are not checked yet, because that takes the bag rules; MakesSense for
  // BagRules does it later.
  return IsFilledWith(rules.levels, [](const LevelStep& step) { return step.xp > 0; }) &&
         IsFilledWith(rules.bags, [](const BagRule& bag) { return bag.weight > 0; }) &&
         !rules.leagues.empty() && rules.freeCoins > 0 && rules.freeCoinsHours > 0;
}

bool MakesSense(const BotRoster& roster) {
  return IsFilledWith(roster.bodies, [](const BotRoster::Body& body) { return !body.names.empty(); }) &&
         !roster.kits.empty();
}

bool Contains(const auto& list, std::string_view id) { return std::ranges::find(list, id) != list.end(); }

bool IsOutfitItem(const Kits& kits, std::string_view id) {
  // Clothes only: both characters wear them, and the cards name no other category.
  for (const KitProperties* category : {&kits.shirt, &kits.pant, &kits.socks, &kits.shoes, &kits.gloves}) {
    if (std::ranges::find(category->listDetails, id, &KitListDetail::id) != category->listDetails.end()) {
      return true;
    }
  }
  return false;
}

bool IsDropFor(const CardDrop& drop, const CustomisationTable& catalogue) {
  // These hold for all kinds of card. A range from 2 to 5 passes, as does 3 to 3, but 3 to 2 is
  // refused because nothing could be drawn from it.
  if (drop.weight <= 0 || drop.least < 1 || drop.most < drop.least) return false;
  // Accepts an empty list, unlike IsFilledWith. Player attributes need that, since no ids stand
  // for all four of them.
  const auto all = [&](auto isKnown) { return all_of(drop.ids, isKnown); };
  if (drop.card == UIConstants::BAG_CARD_PLAYER_ATTRIBUTE) {
    return all([](const std::string& id) { return Contains(UIConstants::attributeIds, id); });
  }
  if (drop.card == UIConstants::BAG_CARD_BALL_ATTRIBUTE) {
    return IsFilledWith(drop.ids, [&](const std::string& id) {
      return std::ranges::find(catalogue.balls, id, &BallDetailsContent::id) != catalogue.balls.end();
    });
  }
  if (drop.card == UIConstants::BAG_CARD_ASSET) {
    // With least already known to be 1 or more and not above most, this fixes the draw at exactly
    // one: a card gives a piece of clothing once.
    return drop.most == 1 &&
           IsFilledWith(drop.ids, [&](const std::string& id) { return IsOutfitItem(catalogue.kits, id); });
  }
  if (drop.card == UIConstants::BAG_CARD_CONSUMABLE) {
    return IsFilledWith(drop.ids, [](const std::string& id) {
      // Consumables are named by their number written as text. Text that is no number gives an
      // empty optional and is refused, as is any number below Rabona's.
      const auto number = base::ParseNumber<int>(id);
      return number && *number >= static_cast<int>(ShotType::Rabona) && *number < Player::kConsumableKinds;
    });
  }
  // Gems take no ids. A card name that matched none of the cases above ends here too and is
  // refused, so a new kind of card needs a case of its own.
  return drop.card == UIConstants::BAG_CARD_CASH && drop.ids.empty();
}

// Gems never run out, so a bag always has something to give.
bool IsDropTable(const std::vector<CardDrop>& drops, const CustomisationTable& catalogue) {
  return IsFilledWith(drops, [&](const CardDrop& drop) { return IsDropFor(drop, catalogue); }) &&
         std::ranges::find(drops, std::string_view(UIConstants::BAG_CARD_CASH), &CardDrop::card) !=
             drops.end();
}

bool MakesSense(const BagRules& rules, const CustomisationTable& catalogue, const RewardRules& rewards) {
  constexpr int kMostCards = 6;
  const auto isKind = [&](const BagKind& kind) {
    // IndexOf gives an optional, and what is tested is whether it holds an index, so the type at
    // index 0 passes as well.
    return BagConstants::IndexOf(kind.type) && !kind.name.empty() && kind.unlockHours > 0 &&
           kind.openNowGems >= 0 && kind.cards > 0 && kind.cards <= kMostCards &&
           IsFilledWith(kind.coinsByTier, [](int coins) { return coins > 0; }) &&
           IsFilledWith(kind.dropsByTier, [&](const auto& drops) { return IsDropTable(drops, catalogue); });
  };
  // Ties the two files together: each bag that a win may bring must be a kind that Find can
  // return, or it would give null.
  const auto isKnown = [&](const BagRule& rule) { return rules.Find(rule.type) != nullptr; };
  // Grace and spacing may be 0, which turns them off, but the first bag needs some time to unlock.
  // The prefix, required of the coin card and forbidden to the gem card, also keeps the two ids
  // from being equal.
  return IsFilledWith(rules.kinds, isKind) && all_of(rewards.bags, isKnown) && rules.firstBagSeconds > 0 &&
         rules.clockGraceSeconds >= 0 && rules.skipSpacingSeconds >= 0 && rewards.bagSkipMinutes > 0 &&
         rules.coinCardId.starts_with("201") && !rules.gemCardId.empty() &&
         !rules.gemCardId.starts_with("201");
}

// Being noreturn, it lets callers go on in the knowledge that the record passed.
[[noreturn]] void Unfit(const base::Path& path) {
  throw std::runtime_error(fmt::format("{}: a list is empty or a number is out of range", path.native()));
}

bool MakesSense(const ProgressionRules& rules) {
  constexpr int kSeasonLevels = 21, kCalendarDays = 7;
  const auto isPrize = [](const Prize& prize) {
    // The range test relies on the order of the kinds, as do the comparisons with kBag and
    // kBooster below; a kind inserted between them changes what is asked of it. An amount of 0 is
    // allowed.
    if (prize.kind < Prize::kCoins || prize.kind > Prize::kSpecialCards || prize.amount < 0) return false;
    // Tiers count from 1, as in the lists of BagKind.
    if (prize.kind == Prize::kBag) return BagConstants::IndexOf(prize.bag).has_value() && prize.tier > 0;
    if (prize.kind >= Prize::kBooster && prize.kind != Prize::kBall) {
      return prize.consumable >= 2 && prize.consumable < Player::kConsumableKinds;
    }
    return true;
  };
  const auto isTrack = [&](const std::vector<Prize>& track) {
    // The length must match exactly, so a track that is one prize short or long is refused.
    return std::ssize(track) == kSeasonLevels && all_of(track, isPrize);
  };
  // The pictures of the challenge cards.
  constexpr std::array<std::string_view, 11> kIcons{
      "bags",    "ball",    "customisations", "goalkeeper", "level", "match", "player_attributes",
      "rewards", "striker", "tier",           "friend"};
  const auto isChallenge = [&](const ChallengeRule& rule) {
    return !rule.id.empty() && rule.parts > 0 && rule.medals >= 0 && rule.gems >= 0 &&
           rules.titles.contains(rule.kind) && std::ranges::find(kIcons, rule.icon) != kIcons.end();
  };
  // The wheel pays coins, gems and bags.
  const auto isSpinPrize = [&](const Prize& prize) {
    // The weight is asked for only here, because prizes of the tracks and the calendar are not
    // drawn.
    return isPrize(prize) && prize.weight > 0 && prize.kind <= Prize::kBag;
  };
  const auto isDay = [&](const std::vector<Prize>& day) {
    return !day.empty() && all_of(day, [&](const Prize& prize) {
      return isPrize(prize) && (prize.kind <= Prize::kBag || prize.kind == Prize::kSpecialShot);
    });
  };
  const auto isRankPrize = [](const RankPrize& prize) {
    return prize.toRank > 0 && BagConstants::IndexOf(prize.bag).has_value();
  };
  const auto speaksAll = [&](const auto& entry) {
    // Compares how many languages a title has with the first title's count. It runs only for an
    // entry of titles, so begin() has something to point to.
    return entry.second.size() == rules.titles.begin()->second.size();
  };
  // Forms only of known titles and languages, each a category that the language has.
  const auto hasFormsOfItsOwn = [&](const auto& entry) {
    const auto title = rules.titles.find(entry.first);
    return title != rules.titles.end() && all_of(entry.second, [&](const auto& language) {
             // The language must be one that the title itself is written in, so a form cannot
             // exist without its basic text.
             return title->second.contains(language.first) && all_of(language.second, [&](const auto& form) {
                      return !form.second.empty() && form.first != "other" &&
                             std::ranges::any_of(std::array{1, 2, 5, 21, 0}, [&](int n) {
                               // The sample numbers are tried one after another, and a form is
                               // kept only if one of them falls into its category in that
                               // language. A misspelt category matches none and is refused.
                               return PluralCategory(language.first, n) == form.first;
                             });
                    });
           });
  };
  // Gameplay challenges and spin prizes must be there, while the interface challenges, the
  // achievements and the rank prizes may be empty lists. With unlocksPerDay at 0 the file still
  // passes.
  return rules.medalsPerLevel > 0 && isTrack(rules.freeTrack) && isTrack(rules.premiumTrack) &&
         rules.challengesPerDay > 0 && rules.unlockGems > 0 && rules.unlocksPerDay >= 0 &&
         !rules.titles.empty() && all_of(rules.titles, speaksAll) &&
         all_of(rules.titleForms, hasFormsOfItsOwn) && IsFilledWith(rules.gameplay, isChallenge) &&
         all_of(rules.interface, isChallenge) && all_of(rules.achievements, isChallenge) &&
         BagConstants::IndexOf(rules.achievementBag) && rules.bots >= 0 && rules.botDailyXp >= 0 &&
         all_of(rules.dailyPrizes, isRankPrize) && all_of(rules.weeklyPrizes, isRankPrize) &&
         rules.spinHours > 0 && IsFilledWith(rules.spinPrizes, isSpinPrize) && rules.adMultiplier >= 1 &&
         std::ssize(rules.calendar) == kCalendarDays && all_of(rules.calendar, isDay) &&
         rules.freeRewardSeconds > 0 && rules.freeCoins.start > 0 && rules.freeGems.start > 0;
}

// The type of the record selects the overload of MakesSense. A new overload has to stand above
// this template, since lookup by argument does not search an unnamed namespace.
template <class Record>
Record LoadChecked(const base::Path& path) {
  Record record = base::LoadRecord<Record>(path);
  if (!MakesSense(record)) Unfit(path);
  return record;
}

}  // namespace

Content Content::Load(const base::Path& folder) {
  const base::Path upgradesFile = folder / "upgrades.json";
  // The initialisers run in the order written, so when several files are bad, the first of them is
  // the one reported. Upgrades and bags skip LoadChecked because what they name lies in other
  // files.
  Content content{.customisation = LoadChecked<CustomisationTable>(folder / "customisation.json"),
                  .upgrades = base::LoadRecord<UpgradeRules>(upgradesFile),
                  .shop = LoadChecked<ShopSections>(folder / "shop.json"),
                  .cardShop = LoadChecked<CardShopRules>(folder / "card_shop.json"),
                  .newPlayer = LoadChecked<Player>(folder / "new_player.json"),
                  .matches = LoadChecked<MatchRules>(folder / "matches.json"),
                  .rewards = LoadChecked<RewardRules>(folder / "rewards.json"),
                  .bags = base::LoadRecord<BagRules>(folder / "bags.json"),
                  .bots = LoadChecked<BotRoster>(folder / "bots.json"),
                  .progression = LoadChecked<ProgressionRules>(folder / "progression.json"),
                  .tuning = MatchTuning::Load()};
  // From here on the files are compared with each other, which needs all of them loaded.
  if (!Fits(content.upgrades, content.customisation)) {
    throw std::runtime_error(
        fmt::format("{}: a ladder is missing or out of range, or an item is not in the catalogue",
                    upgradesFile.native()));
  }
  if (!SellsWhatMatchesKnow(content.shop, content.matches)) {
    throw std::runtime_error(fmt::format("{}: a consumable is not one that matches offer in that category",
                                         (folder / "shop.json").native()));
  }
  if (!SellsRealItems(content.shop, content.customisation)) {
    throw std::runtime_error(
        fmt::format("{}: an outfit item or a ball is not in the catalogue", (folder / "shop.json").native()));
  }
  if (!SellsEachItemOneWay(content.shop, content.upgrades, content.bags)) {
    throw std::runtime_error(fmt::format(
        "{}: an item that the shop sells is also unlocked by an ad or held by a bag", upgradesFile.native()));
  }
  // Bags are checked against the catalogue that their cards come from, and the kinds that a win brings.
  if (!MakesSense(content.bags, content.customisation, content.rewards)) Unfit(folder / "bags.json");
  // Reached only when no check has thrown, so a caller gets a complete Content or none.
  return content;
}

}  // namespace server
