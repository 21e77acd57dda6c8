#include "progression/free_reward/free_reward_roll.h"

#include <algorithm>
#include <cstdint>

namespace FreeReward {

namespace {

// The level comes with the profile, and may be far beyond the one where the amount reaches its cap.
int Grown(int start, int increment, int cap, int level) {
  return static_cast<int>(std::min<std::int64_t>(start + (std::int64_t{level} - 1) * increment, cap));
}

}  // namespace

int CoinsFor(int level) { return Grown(START_COINS, COINS_INCREMENT_PER_LEVEL, MAX_COINS, level); }

int GemsFor(int level) { return Grown(START_GEMS, GEMS_INCREMENT_PER_LEVEL, MAX_GEMS, level); }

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
