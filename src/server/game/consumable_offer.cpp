/*
 * Draws what a striker may use in one turn, then sells and spends it. The constructor fixes the
 * offer; Buttons, Buy and Spend load the player anew on each call, and the last two save him after
 * a change. The object itself remembers only the offer and the effect in force.
 */
#include "server/game/consumable_offer.h"

#include "server/services.h"

namespace server {
namespace {

using enum ConsumableStatus;

GameplayConsumableObject Button(const ConsumableRule& rule, const Player& player) {
  const ConsumableStatus status = player.consumables[rule.id] > 0     ? ACTIVATED
                                  : player.profile.cash >= rule.price ? PURCHASE_AVAILABLE
                                                                      : DISABLED;
  return {.consumableType = rule.category, .consumableId = rule.id, .status = status, .price = rule.price};
}

}  // namespace

ConsumableOffer::ConsumableOffer(const Services& services, std::string userId)
    : services(services), userId(std::move(userId)) {
  // A copy, since the shuffle must not reorder the shared rules. Taking the first of each category
  // afterwards amounts to a random pick; a category without rules is left out.
  std::vector<ConsumableRule> rules = services.content.matches.consumables;
  services.random.Shuffle(rules);
  for (const auto category :
       {CategoryType::SPECIAL_SHOT, CategoryType::BOOSTERS, CategoryType::SPECIAL_EFFECTS}) {
    const auto rule = std::ranges::find(rules, category, &ConsumableRule::category);
    if (rule != rules.end()) offered.push_back(*rule);
  }
}

std::vector<GameplayConsumableObject> ConsumableOffer::Buttons() const {
  const Player player = services.players.Load(userId);
  std::vector<GameplayConsumableObject> buttons;
  for (const ConsumableRule& rule : offered) buttons.push_back(Button(rule, player));
  return buttons;
}

std::vector<GameplayConsumableObject> ConsumableOffer::Buy(int id) {
  const ConsumableRule* const rule = Find(id);
  if (!rule || effect == id) return {};
  Player player = services.players.Load(userId);
  // One who already owns a unit has the status ACTIVATED, so asking again costs him nothing.
  if (Button(*rule, player).status == PURCHASE_AVAILABLE) {
    player.profile.cash -= rule->price;
    ++player.consumables[id];
    services.players.Save(player);
  }

  std::vector buttons{Button(*rule, player)};
  for (const ConsumableRule& other : offered) {
    const GameplayConsumableObject button = Button(other, player);
    // The purchase may have made others too dear: with 10 gems, buying for 8 disables an unowned
    // one that costs 5. Usable buttons stay out, or the client would equip them.
    if (other.id != id && effect != other.id && button.status == DISABLED) buttons.push_back(button);
  }
  return buttons;
}

bool ConsumableOffer::UseEffect(int id) {
  const ConsumableRule* const rule = Find(id);
  // Spend comes last, so a refused effect costs no unit. Asking again for the one in force skips
  // it and still returns true.
  if (!effect && rule && rule->category == CategoryType::SPECIAL_EFFECTS && Spend(id)) effect = id;
  return effect == id;
}

std::vector<int> ConsumableOffer::UseForShot(const std::vector<int>& wanted) {
  std::vector<int> inForce;
  for (const ConsumableRule& rule : offered) {
    const bool isWanted = std::ranges::find(wanted, rule.id) != wanted.end();
    const bool isEffect = rule.category == CategoryType::SPECIAL_EFFECTS;
    // The effect was paid for in UseEffect, so it counts here without being wanted or spent again.
    // Looping over the offer means that an id repeated in `wanted` is spent once.
    if (isEffect ? effect == rule.id : isWanted && Spend(rule.id)) inForce.push_back(rule.id);
  }
  return inForce;
}

const ConsumableRule* ConsumableOffer::Find(int id) const {
  const auto rule = std::ranges::find(offered, id, &ConsumableRule::id);
  return rule == offered.end() ? nullptr : &*rule;
}

bool ConsumableOffer::Spend(int id) {
  Player player = services.players.Load(userId);
  if (player.consumables[id] <= 0) return false;
  --player.consumables[id];
  services.players.Save(player);
  return true;
}

}  // namespace server
