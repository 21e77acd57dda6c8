#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The two stakes of a match and its prize.
class Coins : public engine::Behaviour {
 public:
  void SetCoins(int tier);

 private:
  engine::Text rewardsCoinText = Field("rewardsCoinText");
  engine::Text playerCoinText = Field("playerCoinText");
  engine::Text oppponentCoinText = Field("opponentCoinText");
};
