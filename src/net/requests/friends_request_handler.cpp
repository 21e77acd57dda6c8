#include "core/session/data_manager.h"
#include "net/connection/smart_fox_connection.h"
#include "net/requests/envelope.h"
#include "net/requests/friends_handlers.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

namespace {

constexpr int kInviteLinkCategory = 3;

void SendFriendRequest() {
  const bool toOpponent = UIData::friendRequestFromGameEnd;
  const std::string& receiver = toOpponent ? UIData::OUserId : UIData::friendRequestSentTo;
  if (receiver.empty()) return;
  wire::Object keys{{RECEIVER_ID, receiver}};
  if (toOpponent) keys.Put(IS_GAME_END, true);
  Envelope::Send(UPDATE_DATA, FRIEND_REQUEST_OPERATION, SEND_FRIEND_REQUEST, std::move(keys));
  UIData::friendRequestSentTo.clear();
  UIData::friendRequestFromGameEnd = false;
}

// A challenge names its two players in place of the sender.
void SendChallenge(std::string_view operation, const std::string& challenger, const std::string& challenged,
                   wire::Object keys = {}) {
  keys.Put(CHALLENGE_INITIATED_ID, challenger).Put(CHALLENGED_ID, challenged);
  SmartFoxConnection::Send(
      UPDATE_DATA, Envelope::Addressed(AVAILIBILITY_CHALLENGE_STATUS_OPERATION, operation, std::move(keys)));
}

}  // namespace

void FriendsRequestHandler::SendRequest(std::string_view request) {
  const std::string& me = UIData::playerDetails.userId;
  if (request == UPDATE_FB_FRIENDS_AND_GET_LATEST) {
    Envelope::Send(UPDATE_DATA, FRIEND_DETAILS_OPERATION, request, {{FRIENDS_IDS_STRING, "[]"}});
  } else if (request == ADD_FRIEND_TWO_WAY_BY_CATEGORY) {
    Envelope::Send(UPDATE_DATA, FRIEND_DETAILS_OPERATION, request,
                   {{FRIENDS_IDS_STRING, UIData::addFriendID}, {FRIEND_CATEGORY, kInviteLinkCategory}});
  } else if (request == SEND_FRIEND_REQUEST) {
    SendFriendRequest();
  } else if (request == GET_PENDING_SENT_REQUEST) {
    Envelope::Send(UPDATE_DATA, FRIEND_REQUEST_OPERATION, request);
  } else if (request == UPDATE_BUSY_STATUS_BY_ID) {
    Envelope::Send(request, AVAILIBILITY_CHALLENGE_STATUS_OPERATION, request);
  } else if (request == REMATCH) {
    SendChallenge(request, me, UIData::challengedPlayerID,
                  {{RECEIVER_TYPE, UIData::challengedFriendCategory}});
  } else if (request == ASYNC_BOT_REMATCH) {
    SendChallenge(request, me, UIData::challengedPlayerID);
  } else if (request == CHALLENGE_ACCEPTED || request == CHALLENGE_REJECTED) {
    SendChallenge(request, UIData::challengeInitiatedID, me);
  }
}
