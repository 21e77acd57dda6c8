#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/records/customisation_table.h"

namespace server {

// What balls cost to raise, and what a rewarded ad may unlock: upgrades.json.
struct UpgradeRules {
  static constexpr int kHighestLevel = ::kHighestUpgradeLevel;
  static constexpr int kHighestBallStat = ::kHighestBallStat;

  // By ball type ("STANDARD", "PREMIUM", "VIP"): the price of each level from 2 on.
  std::map<std::string, std::vector<StatsLevel>> ballLadders;
  // Outfit items and balls that a player may own by watching an ad.
  std::vector<std::string> adUnlocks;

  bool IsAdUnlock(std::string_view id) const { return std::ranges::find(adUnlocks, id) != adUnlocks.end(); }
  // Empty for a type without one.
  const std::vector<StatsLevel>& LadderOf(const std::string& ballType) const {
    static const std::vector<StatsLevel> none;
    const auto ladder = ballLadders.find(ballType);
    return ladder == ballLadders.end() ? none : ladder->second;
  }

  RECORD_FIELDS(ballLadders, adUnlocks)
};

}  // namespace server
