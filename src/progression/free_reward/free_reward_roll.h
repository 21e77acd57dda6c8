#pragma once

#include <span>
#include <vector>

#include "base/random.h"
#include "core/records/bags.h"

// Whether the home screen offers a free reward, and which: rolled on the device.
namespace FreeReward {

// Where an offer is made.
enum class FreeRewardScene { HOME, GAME_END };

inline constexpr int START_COINS = 400, COINS_INCREMENT_PER_LEVEL = 50, MAX_COINS = 5000;
inline constexpr int START_GEMS = 10, GEMS_INCREMENT_PER_LEVEL = 2, MAX_GEMS = 50;
// Over this many cards an attribute is drawn again, up to four draws.
inline constexpr int kAttributeCardsEnough = 225;

int CoinsFor(int level);
int GemsFor(int level);

// The reward of one roll `r` in [0, 100), or NO_REWARD before the first match. Cards lead for new players;
// the rest falls to `broadPick`, from the random source.
PopUpRewardTypeEnum RewardFor(int r, int totalMatches, FreeRewardScene scene,
                              std::span<const PopUpRewardTypeEnum> gameEndRewards, base::Random& random);

// An index into the attributes' card counts, drawn again while it has enough cards; -1 for none.
int GetRandomIndex(std::span<const int> attributeCards, base::Random& random);

}  // namespace FreeReward
