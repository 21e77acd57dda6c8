/*
 * Takes in replies and server pushes about friends, gifts, requests and challenges.
 * FriendsResponseHandler picks a function by command; the list readers parse and check their data
 * first, then replace the session's copy, and finally tell whichever screen is present. The
 * screens are singletons that may be absent, so each is tested before use, and some changes go to
 * the friends tab's badge instead. The challenge replies also decide whether a match is entered.
 */
#include <algorithm>

#include "ads_analytics/analytics/game_end_events.h"
#include "ads_analytics/analytics/social_events.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "net/requests/envelope.h"
#include "net/requests/friends_handlers.h"
#include "online_match/result/rematch_logic.h"
#include "social/friends/friend_profile_manager.h"
#include "social/friends/friend_request_manager.h"
#include "social/friends/friends_manager.h"
#include "social/friends/gifts_manager.h"
#include "social/friends/in_app_notification_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/notification_manager.h"
#include "ui/popups/server_notifications.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

namespace {

// Caps the length of every friend list read here, and of the availability list, before any of it
// is stored.
constexpr int kMostFriends = 1000;

// One friend without an id, or with a negative level, refuses the whole list. An empty list
// passes. Pending requests and profile viewers are wrapped in a FriendsDetails to go through the
// same check.
void RequireSoundFriends(const FriendsDetails& friends) {
  Envelope::RequireInRange("friends", std::ssize(friends.friends), 0, kMostFriends);
  for (const FriendInfo& info : friends.friends) {
    if (info.userId.empty()) throw wire::Error("a friend without an id");
    Envelope::RequireInRange("level", info.level, 0);
  }
}

std::vector<UserStatusInfo> UnpackAvailability(const wire::Object& data) {
  auto availability = Envelope::Unpack<std::vector<UserStatusInfo>>(data, FRIENDS_AVAILIBILITY_STATUS_STRING);
  Envelope::RequireInRange("availability", std::ssize(availability), 0, kMostFriends);
  return availability;
}

// The argument is a key for the language table and not the text itself, so its spelling, spaces
// included, has to match the table. Without a popup manager the message is dropped.
void Toast(std::string_view key) {
  if (const auto popups = UI::DependencyManager::instance)
    popups->ShowFadingFeedback({.infoText = LanguageUtils::GetLocaleString(key), .delay = 2});
}

// Whether the friend was online or in a match when his status was last heard.
bool IsThere(const std::string& userId) {
  // A friend with no entry in the list counts as away.
  const auto entry = std::ranges::find(UIData::availability, userId, &UserStatusInfo::userId);
  return entry != UIData::availability.end() && (entry->availibilityStatus == UserStatusInfo::kOnline ||
                                                 entry->availibilityStatus == UserStatusInfo::kInMatch);
}

// Shows another status for one friend, and redraws the list when it is shown.
void SetStatus(const std::string& userId, int status) {
  // With the friends screen absent the stored status is left unchanged too, and not just the
  // redraw skipped.
  if (!FriendsManager::Instance) return;
  for (UserStatusInfo& entry : UIData::availability) {
    if (entry.userId == userId) {
      entry.availibilityStatus = status;
      break;
    }
  }
  FriendsManager::Instance->DisplayFriends();
}

// A gift not seen yet, one that waited at login or one that comes while the friends tab is away, puts itself
// on the tab's badge.
void TakeGiftsReceived(const std::vector<std::string>& received) {
  // Counts the ids that the stored list does not have yet, so it must run before that list is
  // replaced. With a and b stored and b, c and d received, two have arrived.
  const auto arrived = std::ranges::count_if(received, [](const std::string& id) {
    return std::ranges::find(UIData::giftsReceived, id) == UIData::giftsReceived.end();
  });
  UIData::giftsReceived = received;
  // The new list is stored even when the tab is present and the badge is left alone, so the same
  // gifts are not counted as new later.
  if (arrived == 0 || FriendsManager::Instance) return;
  UIData::unseenGiftCount += static_cast<int>(arrived);
  UIData::FriendsBadgeChanged.SafeInvoke();
}

void ReceiveFriendsResponse(const wire::Object& data) {
  auto friends = Envelope::Unpack<FriendsDetails>(data);
  RequireSoundFriends(friends);
  auto availability = UnpackAvailability(data);
  std::optional<FriendsDetails> suggested;
  // Empty text means that the reply brings no suggestions, and the earlier ones stay. An empty
  // JSON list is different: it replaces them.
  if (!data.GetString(SUGGESTED_FRIENDS_LIST).empty()) {
    suggested = Envelope::Parse<FriendsDetails>(data, SUGGESTED_FRIENDS_LIST);
    RequireSoundFriends(*suggested);
  }
  // The gifts that wait already, which the list of every home load brings.
  std::optional<std::vector<std::string>> giftsWaiting;
  // The same distinction holds for gifts: empty text leaves the known ids alone, while "[]" clears
  // them.
  if (!data.GetString(GET_RECEIVED_GIFT_IDS).empty())
    giftsWaiting = Envelope::Parse<std::vector<std::string>>(data, GET_RECEIVED_GIFT_IDS);
  // All parsing and checking is done by now. Storing any part earlier could leave new friends
  // beside old availability if a later part were malformed.
  UIData::friendsData = std::move(friends);
  UIData::availability = std::move(availability);
  if (giftsWaiting) TakeGiftsReceived(*giftsWaiting);
  if (!suggested) return;
  UIData::suggestedFriendsData = std::move(suggested);
  // The server pushes them again when another befriends the player: an open panel shows the new ones.
  UIData::SuggestedFriendsUpdated.SafeInvoke();
}

void UpdateFriendList(const wire::Object& data) {
  auto friends = Envelope::Unpack<FriendsDetails>(data);
  RequireSoundFriends(friends);
  auto availability = UnpackAvailability(data);
  UIData::friendsData = std::move(friends);
  UIData::availability = std::move(availability);
  // Whoever was accepted is a friend now, and no longer to be offered as one beside his card.
  if (UIData::suggestedFriendsData &&
      std::erase_if(UIData::suggestedFriendsData->friends, [](const FriendInfo& suggestion) {
        // Looks in the session's list, since the local one of the same name has been moved from.
        const auto& friends = UIData::friendsData->friends;
        return std::ranges::find(friends, suggestion.userId, &FriendInfo::userId) != friends.end();
      }) > 0)
    UIData::SuggestedFriendsUpdated.SafeInvoke();
  if (FriendsManager::Instance) FriendsManager::Instance->DisplayFriends();
}

// Notifications and gifts are optional in this reply, the availability is not. All three are read
// before the first is applied.
void AvailabilityStatusReceived(const wire::Object& data) {
  std::optional<std::vector<NotificationClass>> notifications;
  if (!data.GetString(GET_NOTIFICATION).empty())
    notifications = Envelope::Parse<std::vector<NotificationClass>>(data, GET_NOTIFICATION);
  std::optional<std::pair<std::vector<std::string>, std::vector<std::string>>> gifts;
  // The sent and the received ids are used together or not at all: if one text is empty, the other
  // is ignored. The warning is logged only while the gift screen is there.
  if (data.GetString(GET_SENT_GIFT_IDS).empty() || data.GetString(GET_RECEIVED_GIFT_IDS).empty()) {
    if (GiftsManager::Instance) base::log::Warning("Sent List json is Null or empty");
  } else {
    gifts.emplace(Envelope::Parse<std::vector<std::string>>(data, GET_SENT_GIFT_IDS),
                  Envelope::Parse<std::vector<std::string>>(data, GET_RECEIVED_GIFT_IDS));
  }
  auto availability = UnpackAvailability(data);

  if (notifications) NotificationManager::TakeNotifications(*notifications);
  // Brings the session and the badge up to date whether or not the gift screen is there; the
  // screen gets both lists on the next line.
  if (gifts) TakeGiftsReceived(gifts->second);
  if (gifts && GiftsManager::Instance) GiftsManager::Instance->SetRequestList(gifts->first, gifts->second);
  UIData::availability = std::move(availability);
  if (FriendsManager::Instance) FriendsManager::Instance->DisplayFriends();
}

void GetPendingRequest(const wire::Object& data) {
  if (data.GetString(GET_RECEIVED_REQUEST).empty()) {
    // A null pointer tells the open friends screen that the reply carried no requests.
    if (FriendsManager::Instance) FriendsManager::Instance->ReceivePendingRequest(nullptr);
    return;
  }
  auto pending = Envelope::Parse<std::vector<FriendInfo>>(data, GET_RECEIVED_REQUEST);
  // The wrapper holds a copy made just for the check, so `pending` is still whole when it is moved
  // into the session.
  RequireSoundFriends({.friends = pending});
  // The server pushes the requests with this count when one comes; the tab shows them itself.
  std::optional<int> unseen;
  // Read before anything is stored, because Count throws on a negative or oversized number.
  if (data.Contains(UNSEEN_FRIEND_REQUEST_COUNT)) unseen = Envelope::Count(data, UNSEEN_FRIEND_REQUEST_COUNT);
  UIData::pendingFriendRequest = std::move(pending);
  if (FriendsManager::Instance) {
    // The pointer is to the session's list, which outlives this call; the local vector has just
    // been moved from.
    FriendsManager::Instance->ReceivePendingRequest(&UIData::pendingFriendRequest);
  } else if (unseen) {
    UIData::playerDetails.unseenFriendRequestCount = *unseen;
    UIData::FriendsBadgeChanged.SafeInvoke();
  }
}

void GetViewedUserList(const wire::Object& data) {
  if (data.GetString(VIEWED_USER_LIST).empty()) return;
  auto viewers = Envelope::Parse<std::vector<FriendInfo>>(data, VIEWED_USER_LIST);
  RequireSoundFriends({.friends = viewers});
  // The viewers are not kept in the session. The vector ends with this call, so a listener that
  // needs it later must hold a copy of its own.
  UIData::ProfileViewedListUpdated.SafeInvoke(viewers);
}

// The reply names no one: it confirms the oldest removal still waiting.
void RemoveFriend() {
  if (UIData::friendsBeingRemoved.empty()) return base::log::Warning("A removal that nobody asked for");
  // A copy and not a reference, because the pop on the next line destroys the element.
  const std::string removed = UIData::friendsBeingRemoved.front();
  UIData::friendsBeingRemoved.pop_front();
  RemoveFriendPopup::RemoveFriend(removed);
}

void SendGiftResponse(const wire::Object& data) {
  // Both fields are read before the screen is looked for, so a malformed reply throws whether or
  // not the gift screen is there.
  const std::string receiver = data.GetString(RECEIVER_ID);
  const bool sent = data.GetBool(IS_GIFT_SENT);
  if (GiftsManager::Instance) GiftsManager::Instance->ResponseSendGift(receiver, sent);
}

void ClaimGiftResponse(const wire::Object& data) {
  const std::string receiver = data.GetString(RECEIVER_ID);
  const bool returned = data.GetBool(IS_RETURN_GIFT_SENT);
  // Empty text here and a JSON null below both end the claim early, with the gift still listed as
  // received.
  if (data.GetString(CLAIMED_GIFT).empty())
    return base::log::Warning("consumableObjectString is null or empty");
  const base::Json json = base::ParseJson(data.GetString(CLAIMED_GIFT));
  if (json.is_null()) return base::log::Warning("ConsumableObject is null");
  const auto gift = base::FromJson<ConsumableObject>(json);
  Envelope::RequireInRange("consumableCount", gift.consumableCount, 0, 1000);
  // Taken off only once the gift has been parsed and its count checked, and also when no gift
  // screen is there to show it.
  std::erase(UIData::giftsReceived, receiver);
  if (GiftsManager::Instance) GiftsManager::Instance->ResponseClaimGift(receiver, returned, gift);
}

// Both players of a challenge get the same command; the challenger's id tells them apart.
void FriendChallenged(const wire::Object& data) {
  const std::string challenger = data.GetString(CHALLENGE_INITIATED_ID);
  const std::string challenged = data.GetString(CHALLENGED_ID);
  // For the challenger this tells whether the offer reached the friend. The player challenged acts
  // only when it is true; otherwise nothing happens beyond the fields stored below.
  const bool delivered = data.GetBool(CHALLENGE_INITIATED_STATUS);
  UIData::challengeKey = data.GetString(CHALLENGE_KEY);
  UIData::friendlyChallengerId = challenger;
  UIData::isChallenger = challenger == UIData::playerDetails.userId;

  const auto& rematch = RematchLogic::Instance;
  if (UIData::isChallenger && !delivered) {
    base::log::Info("Friend already in Match");
    // While a rematch screen exists it handles the refusal itself, so neither a message nor a
    // change of status follows.
    if (rematch) return rematch->RejectRequest();
    // A friend who is away cannot be asked either: he is told so, and stays as he was, not in a match.
    if (!IsThere(challenged)) return Toast("User_ currently_unavailable");
    // Only a friend last heard of as online or in a match gets this far, so an offer that did not
    // reach him is taken to mean that he is playing now.
    SetStatus(challenged, UserStatusInfo::kInMatch);
    Toast("Player_has_just_entered_a_match");
  } else if (UIData::isChallenger && delivered) {
    // The rematch screen's offer stands only if the friend challenged is the opponent of that
    // match; a challenge to someone else leaves it alone.
    if (rematch && challenged == UIData::OUserId) rematch->SetOfferStanding(true);
  } else if (!UIData::isChallenger && delivered) {
    // An offer from the opponent just played goes to the rematch screen. One from any other friend
    // becomes an in-app notification, even while that screen is open.
    if (rematch && challenger == UIData::OUserId) return rematch->OnRequestReceived();
    if (InAppNotificationManager::Instance)
      InAppNotificationManager::Instance->AddNotification(
          NotificationPopup::NotificationType::CHALLENGE_REQUEST, challenger);
  }
}

void FriendChallengeAcceptedResponse(const wire::Object& data) {
  const std::string challenger = data.GetString(CHALLENGE_INITIATED_ID);
  const std::string challenged = data.GetString(CHALLENGED_ID);
  const bool accepted = data.GetBool(CHALLENGE_ACCEPTED_STATUS);
  const bool againstBot = data.GetBool(IS_ASYNC_BOT_CHALLENGING);
  // The status is optional, and 2 is used when it is missing. Only the last branch below needs it,
  // to show the challenger's state after a failed acceptance.
  const int status = data.Contains(CHALLENGED_STATUS) ? data.GetInt(CHALLENGED_STATUS) : 2;
  UIData::challengeKey = data.GetString(CHALLENGE_KEY);
  UIData::friendlyChallengerId = challenged;
  UIData::isAsyncBotMatch = againstBot;
  UIData::isChallenger = challenger == UIData::playerDetails.userId;

  const auto& rematch = RematchLogic::Instance;
  // Each of the two players gets here with the same reply. A challenger who may not enter
  // matchmaking at the moment matches no branch and stays where he is, and so does a challenger
  // whose offer was not accepted.
  if (accepted && UIData::isChallenger && UIData::canEnterMatchmaking) {
    // Taken up, the offer is the match's now.
    if (rematch) rematch->SetOfferStanding(false);
    UIData::isFriendlyMatch = true;
    // The scene tells the two kinds of match apart for the analytics: from the game's end it is a
    // rematch, from anywhere else a friendly match.
    if (GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_END)) {
      FirebaseUtils::RematchSendRequest(challenged, UIData::OName, 1);
    } else {
      FirebaseUtilsUI::SocialScreenEvents::FriendlyMatchEntered(
          FirebaseUtilsUI::SocialScreenEvents::FriendlyMatchReceiverAction::ACCEPTED);
    }
    if (const auto& scenes = GameSceneManager::Instance()) scenes->LoadMatchMaking(true);
  } else if (accepted && !UIData::isChallenger) {
    if (const auto& scenes = GameSceneManager::Instance()) scenes->LoadMatchMaking(true);
  } else if (!accepted && !UIData::isChallenger) {
    // The acceptance failed: the next match is no friendly one.
    UIData::isFriendlyMatch = false;
    // The rematch screen deals with the failure itself, so the message, the notification and the
    // status below are skipped.
    if (rematch) return rematch->RejectRequest();
    Toast("User_ currently_unavailable");
    // The offer can no longer be taken up, so its notification goes.
    if (InAppNotificationManager::Instance)
      InAppNotificationManager::Instance->RemoveNotification(challenger);
    SetStatus(challenger, status);
  }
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

void ReceiveProfileCard(const wire::Object& data, ProfileManager* popup) {
  const std::string text = data.GetString(LEADER_PROFILE);
  if (text.empty()) return;
  const base::Json json = base::ParseJson(text);
  std::optional<HomeScreen::ProfileData> record;
  // A JSON null leaves the record empty. It then passes by the number check and the comparison of
  // ids, and the popup receives the empty record for a deleted profile.
  if (!json.is_null()) record = base::FromJson<HomeScreen::ProfileData>(json);
  if (record) Envelope::RequireSoundProfileCard(*record);
  // Tested only after the card has been read and checked, so a malformed card throws even when its
  // popup has closed.
  if (!popup) return;
  // If A's card is asked for and the popup then turns to B, a late reply for A stops here and does
  // not overwrite B.
  if (record && record->userId != popup->GetProfileUserID()) {
    return base::log::Info("A profile for {} came after its popup had moved on", record->userId);
  }
  popup->ReceiveData(record);
}

// Commands that match no branch are ignored.
void FriendsResponseHandler::ReceiveResponse(const wire::Object& data, std::string_view response) {
  if (response == UPDATE_FB_FRIENDS_AND_GET_LATEST) {
    ReceiveFriendsResponse(data);
  } else if (response == ADD_FRIEND_TWO_WAY_BY_CATEGORY) {
    // This reply is not read for a friend list. A fresh one is requested, and its answer comes
    // back through the first branch.
    FriendsRequestHandler().SendRequest(UPDATE_FB_FRIENDS_AND_GET_LATEST);
  } else if (response == GET_AVAILIBILITY_STATUS_OF_FRIENDS) {
    AvailabilityStatusReceived(data);
  } else if (response == GET_PENDING_RECEIVED_REQUEST) {
    GetPendingRequest(data);
  } else if (response == ACCEPT_FRIEND_REQUEST || response == ACCEPT_ALL_REQUEST) {
    // Accepting one request or all of them brings the complete new friend list, so both are read
    // the same way.
    UpdateFriendList(data);
  } else if (response == GET_FRIEND_PROFILE) {
    // The popup may have closed since the request; ReceiveProfileCard accepts a null pointer.
    ReceiveProfileCard(data, FriendProfileManager::Instance.Get());
  } else if (response == GET_VIEWED_USER_LIST) {
    GetViewedUserList(data);
  } else if (response == DELETE_FRIENDS_BY_ID) {
    RemoveFriend();
  } else if (response == SEND_GIFT) {
    SendGiftResponse(data);
  } else if (response == CLAIM_GIFT) {
    ClaimGiftResponse(data);
  } else if (response == FRIEND_CHALLENGED) {
    FriendChallenged(data);
  } else if (response == CHALLENGE_ACCEPTED) {
    FriendChallengeAcceptedResponse(data);
  } else if (response == GET_PENDING_SENT_REQUEST) {
    GetSentList(data);
  }
}
