#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/records/season.h"

// The rules by which a season reward may be claimed, from the season as the server last described it.
namespace SeasonClaim {

// The key of the text that says why the reward of `level` on that track cannot be claimed, or none when it
// can. The track's rewards are claimed in order, each once, and only up to the level reached.
std::optional<std::string_view> Refusal(const SeasonObject& season, int reachedLevel, int level,
                                        bool isPremium);

// The track of that side.
const std::vector<SeasonRewardObject>& Track(const SeasonObject& season, bool isPremium);

// The first level that still has a reward for the player to take, up to `currentLevel`, or `currentLevel`
// when all of them are taken: the list opens on it.
int FirstLevelToShow(const SeasonObject& season);

// The list's scroll position, 1 at the top, that shows `level` of a season of `levels` levels.
float ScrollPosFor(int level, int levels);

inline constexpr std::string_view kAlreadyClaimed = "This_reward_was_already_claimed";
inline constexpr std::string_view kPremiumLocked = "Premium_Rewards_Locked";
inline constexpr std::string_view kNeedMedals = "Get_more_medals_to_unlock_this_tier";
inline constexpr std::string_view kClaimInOrder = "Claim_all_rewards_from_previous_tiers";

}  // namespace SeasonClaim
