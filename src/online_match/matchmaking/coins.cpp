/*
 * Looks up a tier's prize and stake and writes the same stake for both players; the tier must be
 * an entry of both tables.
 */
#include "online_match/matchmaking/coins.h"

#include <fmt/format.h>

#include "core/records/ui_constants.h"
#include "engine/assets/localisation.h"

REGISTER_BEHAVIOUR(Coins);

void Coins::SetCoins(int tier) {
  rewardsCoinText.SetText(engine::LocaliseNumber(Constants::TIER_PRIZE.at(tier)));
  const std::string stake = fmt::format("{} {}", engine::LocaliseNumber(Constants::TIER_COST.at(tier)),
                                        UIConstants::COIN_TEXT_SPRITE);
  playerCoinText.SetText(stake);
  oppponentCoinText.SetText(stake);
}
