#pragma once

#include "core/records/customisation_table.h"
#include "match/rules/match_tuning.h"
#include "server/content/bag_rules.h"
#include "server/content/bot_roster.h"
#include "server/content/card_shop_rules.h"
#include "server/content/match_rules.h"
#include "server/content/reward_rules.h"
#include "server/content/shop_rules.h"
#include "server/content/upgrade_rules.h"
#include "server/players/player.h"

namespace server {

// All that the server reads from its data files.
struct Content {
  CustomisationTable customisation;
  UpgradeRules upgrades;
  ShopSections shop;
  CardShopRules cardShop;
  Player newPlayer;
  MatchRules matches;
  RewardRules rewards;
  BagRules bags;
  BotRoster bots;
  ProgressionRules progression;
  MatchTuning tuning;  // The same file that the client predicts its saves with.

  // Throws std::runtime_error, naming the file, when one is missing, damaged or makes no sense.
  static Content Load(const base::Path& folder);
};

}  // namespace server
