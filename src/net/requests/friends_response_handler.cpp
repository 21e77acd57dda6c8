#include "core/session/data_manager.h"
#include "net/requests/envelope.h"
#include "net/requests/friends_handlers.h"
#include "online_match/result/rematch_logic.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

namespace {

void ReceiveFriendsResponse(const wire::Object& data) {
  auto friends = Envelope::Unpack<FriendsDetails>(data);
  auto availability = Envelope::Unpack<std::vector<UserStatusInfo>>(data, FRIENDS_AVAILIBILITY_STATUS_STRING);
  if (!data.GetString(SUGGESTED_FRIENDS_LIST).empty()) {
    UIData::suggestedFriendsData = Envelope::Parse<FriendsDetails>(data, SUGGESTED_FRIENDS_LIST);
  }
  UIData::friendsData = std::move(friends);
  UIData::availability = std::move(availability);
}

// Both players of a challenge get the same command; the challenger's id tells them apart.
void FriendChallenged(const wire::Object& data) {
  const std::string challenger = data.GetString(CHALLENGE_INITIATED_ID);
  const bool delivered = data.GetBool(CHALLENGE_INITIATED_STATUS);
  UIData::challengeKey = data.GetString(CHALLENGE_KEY);
  UIData::friendlyChallengerId = challenger;
  UIData::isChallenger = challenger == UIData::playerDetails.userId;

  const auto& rematch = RematchLogic::Instance;
  if (UIData::isChallenger && !delivered) {
    base::log::Info("Friend already in Match");
    if (rematch) rematch->RejectRequest();
  } else if (!UIData::isChallenger && delivered && rematch && challenger == UIData::OUserId) {
    rematch->OnRequestReceived();
  }
}

void FriendChallengeAcceptedResponse(const wire::Object& data) {
  const std::string challenger = data.GetString(CHALLENGE_INITIATED_ID);
  const std::string challenged = data.GetString(CHALLENGED_ID);
  const bool accepted = data.GetBool(CHALLENGE_ACCEPTED_STATUS);
  const bool againstBot = data.GetBool(IS_ASYNC_BOT_CHALLENGING);
  UIData::challengeKey = data.GetString(CHALLENGE_KEY);
  UIData::friendlyChallengerId = challenged;
  UIData::isAsyncBotMatch = againstBot;
  UIData::isChallenger = challenger == UIData::playerDetails.userId;
  if (!accepted && !UIData::isChallenger && RematchLogic::Instance) RematchLogic::Instance->RejectRequest();
}

// The players to whom this one has sent a friend request that they have not answered.
void GetSentList(const wire::Object& data) {
  // No list is no request waiting: the screens that wait for the list hear of it all the same.
  if (data.GetString(GET_SENT_LIST).empty()) {
    UIData::pendingSentRequests.clear();
    UIData::PendingSentRequest.SafeInvoke(UIData::pendingSentRequests);
    return;
  }
  auto ids = Envelope::Parse<std::vector<std::string>>(data, GET_SENT_LIST);
  UIData::pendingSentRequests = ids;
  UIData::PendingSentRequest.SafeInvoke(UIData::pendingSentRequests);
}

}  // namespace

void FriendsResponseHandler::ReceiveResponse(const wire::Object& data, std::string_view response) {
  if (response == UPDATE_FB_FRIENDS_AND_GET_LATEST) {
    ReceiveFriendsResponse(data);
  } else if (response == ADD_FRIEND_TWO_WAY_BY_CATEGORY) {
    FriendsRequestHandler().SendRequest(UPDATE_FB_FRIENDS_AND_GET_LATEST);
  } else if (response == FRIEND_CHALLENGED) {
    FriendChallenged(data);
  } else if (response == CHALLENGE_ACCEPTED) {
    FriendChallengeAcceptedResponse(data);
  } else if (response == GET_PENDING_SENT_REQUEST) {
    GetSentList(data);
  }
}
