/*
 * Turns the name of a request into a message, taking its fields from the session or from the popup
 * in which the player acted. Most messages go through Envelope::Send, which names the signed-in
 * player as sender; profile lookups and challenges name their players themselves and use
 * Envelope::Addressed. Where a needed popup is gone, or a friend's id that is checked turns out
 * empty, nothing is sent. Removals also leave a trace in the session, which the reply handler
 * relies on.
 */
#include "core/session/data_manager.h"
#include "net/connection/smart_fox_connection.h"
#include "net/requests/envelope.h"
#include "net/requests/friends_handlers.h"
#include "social/friends/friend_profile_manager.h"
#include "social/friends/friend_request_manager.h"
#include "social/friends/gifts_manager.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

namespace {

constexpr int kInviteLinkCategory = 3;

void SendFriendRequest() {
  // The flag decides whom the request is for: the opponent of the match just played, or the player
  // chosen elsewhere and kept in `friendRequestSentTo`.
  const bool toOpponent = UIData::friendRequestFromGameEnd;
  const std::string& receiver = toOpponent ? UIData::OUserId : UIData::friendRequestSentTo;
  if (receiver.empty()) return;
  wire::Object keys{{RECEIVER_ID, receiver}};
  if (toOpponent) keys.Put(IS_GAME_END, true);
  Envelope::Send(UPDATE_DATA, FRIEND_REQUEST_OPERATION, SEND_FRIEND_REQUEST, std::move(keys));
  // Cleared only after sending, because `receiver` may be a reference to this very string.
  // Clearing both fields keeps the next request from going to the same player by accident.
  UIData::friendRequestSentTo.clear();
  UIData::friendRequestFromGameEnd = false;
}

// An answer to one received request names its sender, taken from the requests popup.
void AnswerFriendRequest(std::string_view operation, std::optional<FriendInfo> answered) {
  // An empty optional means that the popup has no request to answer.
  if (!answered || answered->userId.empty()) return;
  if (operation == REJECT_FRIEND_REQUEST) base::log::Info("Rejecting friend: {}", answered->userId);
  Envelope::Send(UPDATE_DATA, FRIEND_REQUEST_OPERATION, operation,
                 {{RECEIVER_ID, answered->userId}, {RECEIVER_TYPE, answered->friendCategory}});
}

// The shown player travels as "user_id", so the sender goes as the viewer.
void GetFriendProfile() {
  const auto& popup = FriendProfileManager::Instance;
  if (!popup) return;
  // Envelope::Send would not do here: it drops a USER_ID among the keys and puts the signed-in
  // player's in its place, so the server would be asked for the viewer's own card.
  SmartFoxConnection::Send(UPDATE_DATA, Envelope::Addressed(FRIEND_DETAILS_OPERATION, GET_FRIEND_PROFILE,
                                                            {{VIEWER_ID, UIData::user_id},
                                                             {USER_ID, popup->GetProfileUserID()},
                                                             {RECEIVER_TYPE, popup->GetFriendCategory()}}));
}

void RemoveFriend() {
  const auto& popup = RemoveFriendPopup::Instance;
  if (!popup) return;
  const FriendInfo& removed = popup->GetFriendInfo();
  if (removed.userId.empty()) return;
  // The reply to a removal does not say who was removed, so the id is queued before the request
  // goes. If A and then B are removed, the first reply is taken for A and the second for B, which
  // holds as long as each request adds exactly one id here.
  UIData::friendsBeingRemoved.push_back(removed.userId);
  Envelope::Send(DELETE_FRIENDS_BY_ID, FRIEND_DETAILS_OPERATION, DELETE_FRIENDS_BY_ID,
                 {{FRIENDS_IDS_STRING, removed.userId},
                  {FRIEND_NAME, removed.userName},
                  {RECEIVER_TYPE, removed.friendCategory}});
}

// Sending and claiming differ only in the operation: both concern the friend in the gift screen's
// current request.
void Gift(std::string_view operation) {
  const auto& gifts = GiftsManager::Instance;
  if (!gifts || gifts->RequestInfo().userId.empty()) return;
  Envelope::Send(
      operation, CONSUMABLE_GIFT_OPERATION, operation,
      {{RECEIVER_ID, gifts->RequestInfo().userId}, {RECEIVER_TYPE, gifts->RequestInfo().friendCategory}});
}

// A challenge names its two players in place of the sender.
void SendChallenge(std::string_view operation, const std::string& challenger, const std::string& challenged,
                   wire::Object keys = {}) {
  // The order of the arguments matters: the first id is always the player who made the offer,
  // whoever sends this message.
  keys.Put(CHALLENGE_INITIATED_ID, challenger).Put(CHALLENGED_ID, challenged);
  SmartFoxConnection::Send(
      UPDATE_DATA, Envelope::Addressed(AVAILIBILITY_CHALLENGE_STATUS_OPERATION, operation, std::move(keys)));
}

}  // namespace

void FriendsRequestHandler::SendRequest(std::string_view request) {
  // The challenges compare and send the id from the profile, whereas Envelope::Send uses the
  // session's `user_id`.
  const std::string& me = UIData::playerDetails.userId;
  if (request == UPDATE_FB_FRIENDS_AND_GET_LATEST) {
    // The list of ids is an empty JSON array: the request names no friends, and its reply brings
    // the current list.
    Envelope::Send(UPDATE_DATA, FRIEND_DETAILS_OPERATION, request, {{FRIENDS_IDS_STRING, "[]"}});
  } else if (request == ADD_FRIEND_TWO_WAY_BY_CATEGORY) {
    Envelope::Send(UPDATE_DATA, FRIEND_DETAILS_OPERATION, request,
                   {{FRIENDS_IDS_STRING, UIData::addFriendID}, {FRIEND_CATEGORY, kInviteLinkCategory}});
  } else if (request == SEND_FRIEND_REQUEST) {
    SendFriendRequest();
  } else if (request == ACCEPT_FRIEND_REQUEST || request == REJECT_FRIEND_REQUEST) {
    const auto& popup = FriendRequestManager::Instance;
    if (!popup) return;
    // Only the getter that belongs to the given answer is called.
    AnswerFriendRequest(
        request, request == ACCEPT_FRIEND_REQUEST ? popup->GetAcceptRequest() : popup->GetRejectRequest());
  } else if (request == ACCEPT_ALL_REQUEST || request == REJECT_ALL_REQUEST) {
    // No receiver is named, as the answer applies to all the waiting requests.
    Envelope::Send(UPDATE_DATA, FRIEND_REQUEST_OPERATION, request);
  } else if (request == GET_PENDING_SENT_REQUEST || request == GET_PENDING_RECEIVED_REQUEST ||
             request == GET_VIEWED_USER_LIST) {
    // For these lists the request's name is the extension as well as the operation, unlike the
    // requests that go to UPDATE_DATA.
    Envelope::Send(request, FRIEND_REQUEST_OPERATION, request);
  } else if (request == GET_FRIEND_PROFILE) {
    GetFriendProfile();
  } else if (request == DELETE_FRIENDS_BY_ID) {
    RemoveFriend();
  } else if (request == SEND_GIFT || request == CLAIM_GIFT) {
    Gift(request);
  } else if (request == GET_AVAILIBILITY_STATUS_OF_FRIENDS) {
    Envelope::Send(UPDATE_DATA, AVAILIBILITY_CHALLENGE_STATUS_OPERATION, request);
  } else if (request == UPDATE_BUSY_STATUS_BY_ID) {
    Envelope::Send(request, AVAILIBILITY_CHALLENGE_STATUS_OPERATION, request);
  } else if (request == FRIEND_CHALLENGED) {
    SendChallenge(request, me, UIData::challengedPlayerID,
                  {{RECEIVER_TYPE, UIData::challengedFriendCategory}});
  } else if (request == REMATCH) {
    SendChallenge(request, me, UIData::challengedPlayerID,
                  {{RECEIVER_TYPE, UIData::challengedFriendCategory}});
  } else if (request == ASYNC_BOT_REMATCH) {
    SendChallenge(request, me, UIData::challengedPlayerID);
  } else if (request == CHALLENGE_REJECTED && UIData::challengeInitiatedID == me) {
    // The challenger takes back his own offer, to the friend he made it to.
    SendChallenge(request, me, UIData::challengedPlayerID);
  } else if (request == CHALLENGE_ACCEPTED || request == CHALLENGE_REJECTED) {
    // Here the player is the one who was challenged. The branch above has to be tested first,
    // because it takes the rejections that come from the challenger. If A challenges B, A's
    // withdrawal and B's refusal both name A as challenger and B as challenged; only the source of
    // the two ids differs.
    SendChallenge(request, UIData::challengeInitiatedID, me);
  }
}
