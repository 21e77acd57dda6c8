#pragma once

#include <string_view>

#include "core/records/balls.h"
#include "core/records/costume_info.h"
#include "core/records/user_details.h"

// How a player comes to own an outfit item or a ball, whether a rewarded ad or the shop gave it. The client
// and the server keep their copies of the profile alike by both going through these.
namespace Ownership {

// The slot of a kit type in an outfit, or none for the types that cannot be chosen.
SelectedAndEnabledIds* SlotOf(PlayerKitAttributes& outfit, KitType kit);

// Whether both strikers own that outfit item. Bodies come with the account and are not counted here.
bool OwnsOutfitItem(const UserDetails& profile, std::string_view id);
bool OwnsBall(const UserDetails& profile, std::string_view id);

// Gives both strikers an outfit item, bodies aside: the rest of an outfit fits either. False, changing
// nothing, for an id of no such category or one already owned.
bool GrantOutfitItem(UserDetails& profile, std::string_view id);
// Adds a ball of the catalogue with its first card, and counts it under its type. False, changing nothing,
// when it is owned already.
bool GrantBall(UserDetails& profile, BallDetailsContent ball);

}  // namespace Ownership
