#include "server/content/content.h"

#include <set>

namespace server {
namespace {

using std::ranges::all_of;

bool IsFilledWith(const auto& list, auto isSound) { return !list.empty() && all_of(list, isSound); }

bool MakesSense(const CustomisationTable& table) {
  return !table.balls.empty() && !table.kits.shoes.listDetails.empty() &&
         !table.kits.gloves.listDetails.empty();
}

bool MakesSense(const ShopSections& shop) {
  std::set<std::string_view> ids;
  const auto isOffer = [&](const ShopOffer& offer) {
    const bool consumable = offer.IsConsumable();
    return !offer.itemId.empty() && ids.insert(offer.itemId).second &&
           offer.itemType >= ShopOffer::kSpecialShot && offer.itemType <= ShopOffer::kCoins &&
           offer.count > 0 && offer.price > 0 &&
           (consumable ? offer.consumableId > 0 && offer.consumableId < Player::kConsumableKinds
                       : offer.consumableId == 0);
  };
  return IsFilledWith(shop, [&](const auto& section) { return IsFilledWith(section, isOffer); });
}

// A consumable is sold in the category in which matches offer it.
bool SellsWhatMatchesKnow(const ShopSections& shop, const MatchRules& rules) {
  return all_of(shop, [&](const auto& section) {
    return all_of(section, [&](const ShopOffer& offer) {
      return !offer.IsConsumable() || std::ranges::any_of(rules.consumables, [&](const ConsumableRule& rule) {
        return rule.id == offer.consumableId && static_cast<int>(rule.category) == offer.itemType;
      });
    });
  });
}

bool MakesSense(const Player& player) { return player.profile.level > 0 && player.heldStake == 0; }

bool MakesSense(const MatchRules& rules) {
  const auto isTier = [](const Tier& tier) {
    return tier.number > 0 && tier.number < std::ssize(Constants::TIER_COST) && !tier.winds.empty() &&
           tier.mostStoppers > 0 && tier.targets > 0;
  };
  const auto isConsumable = [](const ConsumableRule& rule) {
    return rule.id >= 0 && rule.id < Player::kConsumableKinds && rule.price >= 0;
  };
  return IsFilledWith(rules.tiers, isTier) && all_of(rules.consumables, isConsumable) &&
         rules.idleTurnsToForfeit > 0 && rules.pacing.turn > 0;
}

bool MakesSense(const RewardRules& rules) {
  return IsFilledWith(rules.levels, [](const LevelStep& step) { return step.xp > 0; }) &&
         IsFilledWith(rules.bags, [](const BagRule& bag) { return bag.weight > 0; }) &&
         !rules.leagues.empty();
}

bool MakesSense(const BotRoster& roster) {
  return IsFilledWith(roster.bodies, [](const BotRoster::Body& body) { return !body.names.empty(); }) &&
         !roster.kits.empty();
}

template <class Record>
Record LoadChecked(const base::Path& path) {
  Record record = base::LoadRecord<Record>(path);
  if (!MakesSense(record)) {
    throw std::runtime_error(fmt::format("{}: a list is empty or a number is out of range", path.native()));
  }
  return record;
}

}  // namespace

Content Content::Load(const base::Path& folder) {
  Content content{.customisation = LoadChecked<CustomisationTable>(folder / "customisation.json"),
                  .shop = LoadChecked<ShopSections>(folder / "shop.json"),
                  .newPlayer = LoadChecked<Player>(folder / "new_player.json"),
                  .matches = LoadChecked<MatchRules>(folder / "matches.json"),
                  .rewards = LoadChecked<RewardRules>(folder / "rewards.json"),
                  .bots = LoadChecked<BotRoster>(folder / "bots.json"),
                  .tuning = MatchTuning::Load()};
  if (!SellsWhatMatchesKnow(content.shop, content.matches)) {
    throw std::runtime_error(fmt::format("{}: a consumable is not one that matches offer in that category",
                                         (folder / "shop.json").native()));
  }
  return content;
}

}  // namespace server
