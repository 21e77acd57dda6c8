#pragma once

#include "wire/value.h"

// The messages of matchmaking, to and from the session's data.
namespace MatchMaking {

wire::Object TierJoinRequest();
wire::Object FriendlyJoinRequest();

// Takes over what "opponent_joined" says. Throws wire::Error, having changed nothing, when it is malformed.
void StorePairing(const wire::Object& pairing, int myPlayerID);

}  // namespace MatchMaking
