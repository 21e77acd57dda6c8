/*
 * Declares the common shape of the lobby's operations: a function that takes a Request and gives
 * back a Reply. LobbyZone::Handle builds the Request, calls the function that its table holds for
 * the name, adds the ack to the returned keys and sends them. A thrown Refused becomes an answer
 * that carries only the refusal's ack. A new operation needs its declaration here and its row in
 * that table, or no request reaches it.
 */
#pragma once

#include <optional>

#include "server/services.h"
#include "server/sessions/session.h"

// The operations of the lobby zone. Each returns its reply's own keys, or throws Refused.
namespace server {

// Declaring these is enough here, because Request only refers to them. A source file that calls
// their methods includes their headers itself.
class Challenges;
class GameZone;
class LobbyZone;
class PushPost;

// One request, and what it may be answered from.
struct Request {
  // The members are references, and the zone builds a Request for a single call. An operation must
  // not keep it, or anything that refers to it, after it returns.
  const Services& services;
  LobbyZone& lobby;
  GameZone& game;
  Session& session;
  const wire::Object& params;
  Challenges& challenges;
  PushPost& pushes;

  // Each call loads the player again and hands over a separate object. Changes to it reach the
  // store only when the operation saves it, so a refused request can simply let its half-edited
  // copy go.
  Player Sender() const { return services.players.Load(session.UserId()); }
  // The player comes from the session here too, so no id in the params can choose whose record is
  // edited.
  Player EditSender(const std::function<void(Player&)>& edit) const {
    return services.players.Edit(session.UserId(), edit);
  }
};

// Nothing for a request that is not answered.
using Reply = std::optional<wire::Object>;

// account_operations.cpp
Reply ReadUserDetails(const Request& request);
Reply UpdateName(const Request& request);
Reply UpdatePushToken(const Request& request);
Reply UpdateCountry(const Request& request);
Reply UpdateProfileImage(const Request& request);
Reply UpdatePracticeLevel(const Request& request);
Reply GetFreeCoins(const Request& request);
Reply ClaimMatchBonus(const Request& request);
Reply DeleteProfile(const Request& request);
Reply LinkAccount(const Request& request);

// upgrade_operation.cpp
Reply UpgradeItem(const Request& request);

// bag_operations.cpp
Reply UnlockBag(const Request& request);
Reply OpenBag(const Request& request);
Reply ReadCardsDetails(const Request& request);

// customisation_operations.cpp
Reply SelectBall(const Request& request);
// The costumes are put on one after another in a loaded copy, and one bad item refuses them all,
// as the copy is then not saved.
Reply SelectCostume(const Request& request);
// Takes exactly one item per request, and not a model.
Reply AddCostume(const Request& request);
Reply AddBall(const Request& request);
// Lists every consumable that the match rules name, so the player's record must have an entry for
// each, even at a count of zero.
Reply GetInventory(const Request& request);

// home_operations.cpp
Reply ReadCustomisations(const Request& request);
Reply GetGameModes(const Request& request);
Reply CountOnlinePlayers(const Request& request);

// shop_operations.cpp
Reply ReadShop(const Request& request);
Reply BuyOffer(const Request& request);
Reply GetShopDeals(const Request& request);
Reply GetCurrencyDeals(const Request& request);
Reply ReadCardShop(const Request& request);
Reply BuyCardShopItem(const Request& request);

// progression_operations.cpp
Reply GetSeason(const Request& request);
Reply ClaimSeasonReward(const Request& request);
Reply RemovePreviousSeason(const Request& request);
Reply ClaimChallenge(const Request& request);
Reply NewChallengesByGem(const Request& request);
Reply OpenAchievementBag(const Request& request);
Reply GetLeague(const Request& request);
Reply GetSpinList(const Request& request);
Reply StartSpin(const Request& request);
Reply ClaimSpinReward(const Request& request);
Reply GetDailyReward(const Request& request);
Reply ClaimDailyReward(const Request& request);
Reply ClaimFreeReward(const Request& request);
Reply GetDailyBoard(const Request& request);
Reply GetWeeklyBoard(const Request& request);
Reply GetNotifications(const Request& request);
Reply ClaimBoardReward(const Request& request);

// social_operations.cpp
Reply GetFriends(const Request& request);
Reply AddInvitedFriend(const Request& request);
Reply SendFriendRequest(const Request& request);
Reply GetSentFriendRequests(const Request& request);
Reply GetReceivedFriendRequests(const Request& request);
Reply AcceptFriendRequest(const Request& request);
Reply RejectFriendRequest(const Request& request);
Reply AcceptAllFriendRequests(const Request& request);
Reply RejectAllFriendRequests(const Request& request);
Reply GetFriendsStatus(const Request& request);
// Serves both the friends' and the leaderboard's profile requests. In these the sender stands
// under the viewer's key, as the usual one names the profile shown.
Reply GetShownProfile(const Request& request);
Reply GetViewers(const Request& request);
Reply RemoveFriend(const Request& request);
Reply SendGift(const Request& request);
Reply ClaimGift(const Request& request);
Reply ChatWithLastOpponent(const Request& request);
// Tells the player, who is in the lobby, of what others did to his friends, as the answers that his game
// would have asked for.
void TellFriendsNews(const Request& request, const std::string& userId);

// challenge_operations.cpp
Reply ChallengeFriend(const Request& request);
Reply AcceptChallenge(const Request& request);
Reply RejectChallenge(const Request& request);

}  // namespace server
