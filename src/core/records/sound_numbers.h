#pragma once

#include "core/records/bags.h"
#include "core/records/customisation_table.h"
#include "core/records/protocol/switch_turn.h"
#include "core/records/user_details.h"

// Throws base::JsonError unless every number of the record lies in the range that its use can hold
// (base/bounds.h): the times between the epoch and the far future, the coins, gems, levels and counts neither
// negative nor near the end of their type, and each slot's state one that a slot can be in.
void RequireSoundNumbers(const UserDetails& profile);
void RequireSoundNumbers(const BagDetails& slots);
// The levels of the attributes and of the balls, which the screens add up, and the cards and coins they need.
void RequireSoundNumbers(const UserPlayingAttributes& attributes);
void RequireSoundNumbers(const BallDetailsContent& ball);
void RequireSoundNumbers(const BallDetails& balls);
// The catalogue's balls, which a purchase, a bag or a free reward hands to the player as they stand.
void RequireSoundNumbers(const CustomisationTable& catalogue);
// The turn's counts and its times: a turn's time left may have run out already.
void RequireSoundNumbers(const SwitchTurn& turn);
