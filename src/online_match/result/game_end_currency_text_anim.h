#pragma once

#include "economy/currency/currency_text_animation.h"
#include "engine/assets/localisation.h"

// Counts the bonus into the winnings under the player's card.
class GameEndCurrencyTextAnim final : public CurrencyTextAnimation {
 public:
  // Winnings stand under their coin.
  static std::string Winnings(std::int64_t coins) { return "<sprite=0>\n" + engine::LocaliseNumber(coins); }

 private:
  std::string DescribeTotal(std::int64_t total) const override { return Winnings(total); }
};
