#include "progression/free_reward/free_reward_roll.h"

#include <algorithm>

namespace FreeReward {

int CoinsFor(int level) { return std::min(START_COINS + (level - 1) * COINS_INCREMENT_PER_LEVEL, MAX_COINS); }

int GemsFor(int level) { return std::min(START_GEMS + (level - 1) * GEMS_INCREMENT_PER_LEVEL, MAX_GEMS); }

PopUpRewardTypeEnum RewardFor(int r, int totalMatches, FreeRewardScene scene,
                              std::span<const PopUpRewardTypeEnum> gameEndRewards, base::Random& random) {
  using enum PopUpRewardTypeEnum;
  if (totalMatches <= 0) return NO_REWARD;
  const int w = 100 / totalMatches;
  const bool home = scene == FreeRewardScene::HOME;
  if (r < w) return ATTRIBUTE_CARD;
  if (r < 2 * w) return BALL_CARD;
  if (r < 3 * w) return COSTUME_CARD;
  if (home && r < 4 * w) return PRO_BAG;
  if (home && r < 5 * w) return SPIN_WHEEL;
  if (r >= 5 * w && r < 6 * w) return GEMS;
  if (r >= 6 * w && r < 10 * w) return COINS;
  if (!home)
    return gameEndRewards.empty() ? NO_REWARD : gameEndRewards[random.Range(0, std::ssize(gameEndRewards))];
  // Coins to ball cards: the bags below the best come only from here, and a spin never does.
  return static_cast<PopUpRewardTypeEnum>(random.Range(0, static_cast<int>(SPIN_WHEEL)));
}

int GetRandomIndex(std::span<const int> attributeCards, base::Random& random) {
  if (attributeCards.empty()) return -1;
  int index = 0;
  for (int draw = 0; draw < 4; ++draw) {
    index = random.Range(0, static_cast<int>(attributeCards.size()));
    if (attributeCards[static_cast<std::size_t>(index)] <= kAttributeCardsEnough) break;
  }
  return index;
}

}  // namespace FreeReward
