/*
 * Lets the player answer the friend requests he has received and remove a friend he has. A tap on
 * a row hands its request to the manager, which queues the decision, sends a message to the server
 * and takes the user off the pending list; the sender of that message collects the decision with
 * GetAcceptRequest or GetRejectRequest. The buttons for all requests send a single message and
 * leave the queues alone. Removal runs in two steps: the popup sends the request, and the static
 * RemoveFriend later updates the shared data and the open screens.
 */
#include "social/friends/friend_request_manager.h"

#include <algorithm>

#include "ads_analytics/analytics/social_events.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/canvas/rich_text.h"
#include "net/requests/request_handler_manager.h"
#include "social/friends/friend_profile_manager.h"
#include "social/friends/friends_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/generic_popup_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(FriendRequestSetter);
REGISTER_BEHAVIOUR(FriendRequestManager);

namespace {

namespace UIData = DataManager::UIData;
using namespace NetworkConstants;
using namespace FirebaseUtilsUI::SocialScreenEvents;

// Removes the oldest entry and returns it, or returns none for an empty queue, so each decision is
// handed out once.
std::optional<FriendInfo> TakeFront(std::deque<FriendInfo>& queue) {
  if (queue.empty()) return std::nullopt;
  FriendInfo front = std::move(queue.front());
  queue.pop_front();
  return front;
}

}  // namespace

// ---- A row

void FriendRequestSetter::SetRequest(const FriendInfo& request, FriendRequestManager& owner) {
  // The request is copied, so the row doesn't depend on the caller's list. Call this once for a
  // row: the handlers are added without removing earlier ones.
  info = request;
  manager = &owner;
  userName.SetLiteral(info.userName);
  profileImageLevel->SetLevel(info.level);
  profileImageLevel->SetImage(info.userId);
  acceptButton.OnClick().Add(this, &FriendRequestSetter::AddFriend);
  rejectButton.OnClick().Add(this, &FriendRequestSetter::RejectFriend);
  profileButton.OnClick().Add(this, &FriendRequestSetter::OpenProfile);
}

void FriendRequestSetter::AddFriend() {
  Sound::Play(AudioConstants::NAVIGATION_1);
  if (manager) manager->AcceptRequest(info);
  AcceptBehaviour();
}

void FriendRequestSetter::RejectFriend() {
  Sound::Play(AudioConstants::BACK);
  if (manager) manager->RejectRequest(info);
  // Comes last because it destroys the row's object; the manager has copied the request by then.
  RejectBehaviour();
}

// Changes only the look of the row. Accepting all calls it directly, so a request or an event sent
// from here would be repeated for every row.
void FriendRequestSetter::AcceptBehaviour() {
  acceptButton.SetInteractable(false);
  rejectButton.SetInteractable(false);
  description.SetActive(true);
  buttonParent.SetActive(false);
}

void FriendRequestSetter::RejectBehaviour() {
  acceptButton.SetInteractable(false);
  rejectButton.SetInteractable(false);
  GetObject().Destroy();
}

void FriendRequestSetter::OpenProfile() {
  const auto popup = UI::DependencyManager::instance->OpenPopup<FriendProfileManager>(profilePopup, true);
  if (popup) popup->SetProfile(info);
}

// ---- The popup

void FriendRequestManager::OnCreate() {
  Instance = this;
  closeButton.OnClick().Add(this, [this] {
    Sound::Play(AudioConstants::BACK);
    UI::DependencyManager::instance->ClosePopup(GetObject());
  });
}

void FriendRequestManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void FriendRequestManager::SetRequests(const std::vector<FriendInfo>& listOfRequests) {
  Instance = this;
  // With no requests the two buttons are disabled and get no handlers.
  if (listOfRequests.empty()) return ShowEmpty();
  for (const FriendInfo& request : listOfRequests) {
    const auto row = engine::Instantiate<FriendRequestSetter>(friendRequestPrefab, friendRequestContent);
    row->SetRequest(request, *this);
    friendRequests.push_back(row);
  }
  acceptAllButton.OnClick().Add(this, &FriendRequestManager::AcceptAllRequest);
  rejectAllButton.OnClick().Add(this, &FriendRequestManager::RejectAllRequest);
  requestCount = static_cast<int>(listOfRequests.size());
  UpdateText();
}

void FriendRequestManager::ShowEmpty() {
  acceptAllButton.SetInteractable(false);
  rejectAllButton.SetInteractable(false);
}

void FriendRequestManager::UpdateText() { count.SetText(std::to_string(requestCount)); }

void FriendRequestManager::AcceptRequest(const FriendInfo& info) {
  // Queued before the message is sent, so that the decision is there when the request asks for it.
  // Three quick taps leave three entries, taken in the order of the taps.
  acceptedFriendInfos.push_back(info);
  RequestHandlerManager::SendRequest(ACCEPT_FRIEND_REQUEST);
  // The pending list and the count change at once, without waiting for the server's answer.
  if (FriendsManager::Instance) FriendsManager::Instance->RemoveUserFromPendingList(info.userId);
  FriendRequestEvent(FriendRequestType::ACCEPT, info.userId, info.userName);
  // Held at 0 so the text can't show a negative number: 2 becomes 1, and 0 stays 0.
  requestCount = std::max(requestCount - 1, 0);
  UpdateText();
}

void FriendRequestManager::RejectRequest(const FriendInfo& info) {
  rejectedFriendInfos.push_back(info);
  RequestHandlerManager::SendRequest(REJECT_FRIEND_REQUEST);
  if (FriendsManager::Instance) FriendsManager::Instance->RemoveUserFromPendingList(info.userId);
  FriendRequestEvent(FriendRequestType::REJECT, info.userId, info.userName);
  requestCount = std::max(requestCount - 1, 0);
  UpdateText();
}

// Accepted and rejected requests wait in separate queues, so a message of one kind can't pick up a
// decision of the other.
std::optional<FriendInfo> FriendRequestManager::GetAcceptRequest() { return TakeFront(acceptedFriendInfos); }
std::optional<FriendInfo> FriendRequestManager::GetRejectRequest() { return TakeFront(rejectedFriendInfos); }

void FriendRequestManager::AcceptAllRequest() {
  for (const auto& row : friendRequests) {
    // Rows rejected earlier are destroyed but keep their place in friendRequests, so each
    // reference is tested first.
    if (row) row->AcceptBehaviour();
  }
  RequestHandlerManager::SendRequest(ACCEPT_ALL_REQUEST);
  // The number of pending requests is read before the pending list is cleared.
  FriendRequestEvent(FriendRequestType::ACCEPT_ALL, UIData::pendingFriendRequest);
  if (FriendsManager::Instance) FriendsManager::Instance->ClearPendingList();
  Sound::Play(AudioConstants::PLAYER_SELECTED);
  requestCount = 0;
  UpdateText();
}

void FriendRequestManager::RejectAllRequest() {
  for (const auto& row : friendRequests) {
    // This clears every remaining row, including those already accepted one by one.
    if (row) row->RejectBehaviour();
  }
  RequestHandlerManager::SendRequest(REJECT_ALL_REQUEST);
  FriendRequestEvent(FriendRequestType::REJECT_ALL, UIData::pendingFriendRequest);
  if (FriendsManager::Instance) FriendsManager::Instance->ClearPendingList();
  Sound::Play(AudioConstants::BACK);
  ShowEmpty();
  requestCount = 0;
  UpdateText();
}

// ---- Removing a friend

void RemoveFriendPopup::OnCreate() {
  // A second popup closes itself and leaves Instance to the first, which OnDestroy respects by
  // clearing it only for its owner.
  if (Instance && Instance.Get() != this) return Close();
  Instance = this;
}

void RemoveFriendPopup::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void RemoveFriendPopup::Close() { UI::DependencyManager::instance->ClosePopup(GetObject()); }

void RemoveFriendPopup::SetDetails(const std::string& userId) {
  // Because one branch makes a temporary, the conditional yields a copy of the list, which the
  // reference keeps alive to the end of the method. Without loaded friends the list is empty and
  // the popup closes below.
  const auto& friends = UIData::friendsData ? UIData::friendsData->friends : std::vector<FriendInfo>{};
  const auto found = std::ranges::find(friends, userId, &FriendInfo::userId);
  if (found == friends.end()) {
    base::log::Warning("Friend Not Found returning");
    return Close();
  }
  // A copy of its own, so the popup still knows whom it asked about after he has left the shared
  // list.
  friendInfo = *found;
  GenericPopupManager::PopupBasicBuilder(GetObject())
      .SetHeading(LanguageUtils::GetLocaleString("Remove_Friend"))
      .SetDescription(LanguageUtils::GetSmartString(
          "Are_you_sure_you_want_to_remove", {{"userName", engine::EscapeRichText(friendInfo.userName)}}))
      .SetLeftButton(LanguageUtils::GetLocaleString("Remove"), ButtonState::RED,
                     base::WhileAlive(this,
                                      [] {
                                        base::log::Info("Button Remove Friend Clicked");
                                        // Only asks the server. The friend stays in the list and
                                        // the popup is not closed here; both wait for
                                        // RemoveFriend.
                                        RequestHandlerManager::SendRequest(DELETE_FRIENDS_BY_ID);
                                      }))
      .SetRightButton(LanguageUtils::GetLocaleString("Keep_Friend"), ButtonState::ORANGE,
                      base::WhileAlive(this, [this] { KeepFriend(); }))
      .OnClose(base::WhileAlive(this, [this] { KeepFriend(); }));
}

// Serves both the right button and the closing of the popup, so closing it counts as keeping the
// friend.
void RemoveFriendPopup::KeepFriend() {
  RemoveFriendEvent(false);
  Close();
}

// Static, since the popup may be gone when the answer comes. The data is changed first so that
// DisplayFriends draws the list without him; if no friends are loaded, the remaining steps still
// run.
void RemoveFriendPopup::RemoveFriend(const std::string& userId) {
  if (UIData::friendsData) {
    auto& friends = UIData::friendsData->friends;
    const auto gone = std::erase_if(friends, [&](const FriendInfo& info) { return info.userId == userId; });
    if (gone == 0) base::log::Warning("Friend was already removed. If this was expected Comment this code");
  }
  std::erase_if(UIData::availability, [&](const UserStatusInfo& status) { return status.userId == userId; });
  // Closed only if it shows the removed friend; a profile of someone else stays open.
  if (const auto profile = FriendProfileManager::Instance; profile && profile->GetProfileUserID() == userId)
    profile->ClosePopup();
  if (FriendsManager::Instance) FriendsManager::Instance->DisplayFriends();
  RemoveFriendEvent(true);
  if (const auto popup = Instance; popup && popup->friendInfo.userId == userId) popup->Close();
}
