#pragma once

#include <string_view>

// Applies what the server has paid for a match to the profile, and notes for the result screen what has
// changed. An update that is empty or cannot be applied changes nothing, and shows no rewards.
void ApplySettlement(std::string_view updatedInfoKeyWise, int levelUpReward, int medalsEarned);
