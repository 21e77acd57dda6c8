#pragma once

#include "core/records/friends.h"
#include "server/lobby/operations.h"

// What the friends' operations share: how a player is described to another, his status and his friendships.
namespace server::social {

// FriendCategory: how a friendship came about.
inline constexpr int kInvited = 3, kRequested = 5, kBot = FriendInfo::kBotCategory;
inline constexpr int kOffline = 2;
// NotificationType.
inline constexpr int kRequestReceived = 1, kChallengeGame = 2, kRequestAccepted = 4, kFriendRemoved = 5;

// A player as a list shows him. His name is his stored one: it never carries markup of the server's.
FriendInfo Describe(const Player& player, int category);
int CategoryOf(const Player& player, const std::string& friendId);
// Online (1), in a match (3) or offline (2). A bot is always online.
int StatusOf(const Request& request, const Player& player);

bool AreFriends(const Player& one, const std::string& other);
// Both sides, in both records, and whatever requests stood between them.
void Befriend(Player& one, Player& other, int category);
void Unfriend(Player& one, Player& other);
// Drops what `player` holds of the gifts to and from an account that is deleted.
void ForgetGifts(Player& player, const std::string& leaving);

// Queued for him to be told once, when he next asks for his friends' statuses.
void Notify(const Request& request, Player& player, int type, std::string content);

// Each bot of the roster whose id `wanted` accepts, as a stored player, made the first time that he is
// needed, until `visit` returns false. Only the bots visited are read.
void VisitBots(const Services& services, const std::function<bool(const std::string& id)>& wanted,
               const std::function<bool(const Player& bot)>& visit);

}  // namespace server::social
