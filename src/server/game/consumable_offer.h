#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/content/match_rules.h"

namespace server {

struct Services;

// The consumables that one striker may use in one turn: a special shot, a booster and a special effect.
class ConsumableOffer {
 public:
  ConsumableOffer(const Services& services, std::string userId);

  std::vector<GameplayConsumableObject> Buttons() const;

  // Buys one for gems, if he has none and can pay. Returns the buttons that this concerns: the client takes
  // every usable one in the answer for a purchase, and equips it.
  std::vector<GameplayConsumableObject> Buy(int id);
  // An effect shows before the shot, so it is spent at once. Returns whether it is in force.
  bool UseEffect(int id);
  // Spends those of `wanted` that are on offer and owned. Returns all that is in force for the shot.
  std::vector<int> UseForShot(const std::vector<int>& wanted);

  std::optional<int> Effect() const { return effect; }

 private:
  const ConsumableRule* Find(int id) const;
  bool Spend(int id);

  const Services& services;
  std::string userId;
  std::vector<ConsumableRule> offered;
  std::optional<int> effect;
};

}  // namespace server
