/*
 * Fills the friends tab from the session data in UIData and keeps its requests button up to date.
 * Each showing asks the server for the pending requests and the friends' availability, drops the
 * old cards and shows the loading state until DisplayFriends is called. That call goes through
 * ShowFriends, which switches the widgets for one state and, for FRIENDS, builds the cards, hands
 * them to GiftsManager and starts the pictures. CleanUp must come before a rebuild, since it
 * destroys the old cards and ends the picture pass that walks them.
 */
#include "social/friends/friends_manager.h"

#include <algorithm>
#include <climits>
#include <map>

#include "ads_analytics/analytics/social_events.h"
#include "core/records/player_prefs_constant.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "net/requests/request_handler_manager.h"
#include "social/friends/friend_request_manager.h"
#include "social/friends/gifts_manager.h"
#include "social/invites/share.h"
#include "social/pictures/pictures_in_turn.h"
#include "social/pictures/s3_profile_image_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(FriendsManager);

namespace {

namespace UIData = DataManager::UIData;
using namespace FirebaseUtilsUI::SocialScreenEvents;

// An unset key reads as 0, so a player without the setting counts as not linked.
bool IsLinkedToFacebook() { return engine::prefs::GetInt(PlayerPrefsConstant::FBLogin, 0) == 1; }

}  // namespace

int SecondsSinceChallenged(const std::string& uid) {
  const auto found = UIData::friendLastChallengedTime.find(uid);
  if (found == UIData::friendLastChallengedTime.end()) return INT_MAX;
  // The cast drops the fraction: a challenge 90.7 seconds ago gives 90.
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::seconds>(engine::Now() - found->second).count();
  // A stored time later than now gives a negative span, which counts as 0. A span too long for an
  // int stops at INT_MAX, so the narrowing cast can't overflow.
  return static_cast<int>(std::clamp<std::int64_t>(elapsed, 0, INT_MAX));
}

int MapStatus(int status) {
  switch (status) {
    case UserStatusInfo::kOnline: return 0;
    case UserStatusInfo::kInMatch: return 1;
    case 2: return 2;
    default: return 3;
  }
}

void FriendsManager::OnCreate() {
  UIData::playerDetails.unseenFriendRequestCount = 0;
  UIData::unseenGiftCount = 0;
  // A second manager leaves here, before it takes Instance or listens to the tab, so the first one
  // stays in charge. The counts above are reset even then.
  if (Instance && Instance.Get() != this) return GetObject().Destroy();
  Instance = this;
  viewersTab.OnChange().Add(this, &FriendsManager::ShowBottomPage);
  // The toggle reports only changes, so the first page has to be set by hand.
  ShowBottomPage();
}

void FriendsManager::ShowBottomPage() {
  const bool viewers = viewersTab.IsOn();
  if (viewers) Sound::Play(AudioConstants::NAVIGATION);
  suggestionsPage.SetActive(!viewers);
  viewersPage.SetActive(viewers);
}

void FriendsManager::OnEnable() {
  RequestHandlerManager::SendRequest(NetworkConstants::GET_PENDING_RECEIVED_REQUEST);
  RequestHandlerManager::SendRequest(NetworkConstants::GET_AVAILIBILITY_STATUS_OF_FRIENDS);
  CleanUp();
  // This runs with each showing, so the old listener comes off first; otherwise one press would
  // send several invites after the tab had been opened several times.
  inviteFriends.OnClick().RemoveAll(this);
  inviteFriends.OnClick().Add(this, &FriendsManager::InviteFriends);
  requestButton.OnClick().RemoveAll(this);
  requestButton.OnClick().Add(this, &FriendsManager::ShowRequests);
  ShowFriends(FriendStates::LOADING);
}

void FriendsManager::OnDisable() { CleanUp(); }

void FriendsManager::OnDestroy() {
  // A duplicate destroyed in OnCreate must not clear the reference to the manager that stays.
  if (Instance.Get() == this) Instance = {};
}

void FriendsManager::CleanUp() {
  // The picture pass under way compares its number with fillPass, so raising it stops that pass
  // before its cards go.
  ++fillPass;
  for (const auto& card : friendCards) {
    // A card may have been destroyed elsewhere already, hence the test.
    if (card) card->GetObject().Destroy();
  }
  friendCards.clear();
}

// Hides what belongs to any state first, then turns on the parts of the new one, so a state needs
// to name only what it shows.
void FriendsManager::ShowFriends(FriendStates newState) {
  state = newState;
  RefreshRequestButton();
  allFriendsText.SetActive(false);
  content.SetActive(false);
  inviteFriendsPopup.SetActive(false);
  list.Set("loading", false);
  switch (newState) {
    case FriendStates::LOADING:
      content.SetActive(true);
      list.Set("loading", true);
      CleanUp();
      break;
    case FriendStates::NO_FRIENDS:
      inviteFriendsPopup.SetActive(true);
      inviteFriendButton.OnClick().RemoveAll(this);
      inviteFriendButton.OnClick().Add(this, &FriendsManager::InviteFriends);
      break;
    case FriendStates::FRIENDS:
      allFriendsText.SetActive(true);
      content.SetActive(true);
      InitializeFriends();
      // GiftsManager keeps its own copy of the card list, so it gets the new cards after each
      // build, once InitializeFriends has made them.
      if (GiftsManager::Instance) GiftsManager::Instance->SetGiftButton(friendCards);
      break;
  }
}

void FriendsManager::DisplayFriends() {
  base::log::Debug("Displaying Friends");
  CleanUp();
  const bool hasFriends = UIData::friendsData && !UIData::friendsData->friends.empty();
  // A player linked to Facebook gets the list even with no friends in it; the invite panel is for
  // one who is neither linked nor has friends.
  ShowFriends(IsLinkedToFacebook() || hasFriends ? FriendStates::FRIENDS : FriendStates::NO_FRIENDS);
  TotalFriendEvent();
}

void FriendsManager::InitializeFriends() {
  // This only forgets the references. The objects themselves are destroyed by CleanUp, which
  // DisplayFriends calls beforehand.
  friendCards.clear();
  if (!UIData::friendsData) return;
  // The statuses are keyed by user id for the lookup below. If an id comes twice, emplace keeps
  // its first status.
  std::map<std::string, int> statuses;
  for (const UserStatusInfo& status : UIData::availability)
    statuses.emplace(status.userId, status.availibilityStatus);

  std::vector<FriendCardData> records;
  int online = 0;
  for (const FriendInfo& info : UIData::friendsData->friends) {
    const auto found = statuses.find(info.userId);
    // A friend without an availability record counts as offline, which is status 2.
    const int status = found == statuses.end() ? 2 : found->second;
    // Friends in a match count as online in the heading: with five friends, one online and one in
    // a match, it reads (2/5).
    if (status == UserStatusInfo::kOnline || status == UserStatusInfo::kInMatch) ++online;
    const int elapsed = SecondsSinceChallenged(info.userId);
    records.push_back({.uid = info.userId,
                       .profileURL = info.profileURL,
                       .userName = info.userName,
                       .level = info.level,
                       .onlineStatus = status,
                       .opponentChallenged = elapsed <= FriendCard::kCoolDown,
                       .challengeButtonResetTime = elapsed,
                       .friendCategory = info.friendCategory});
  }
  // The stable sort keeps friends of equal status in the order of the session's list, so they
  // don't change places between builds.
  std::ranges::stable_sort(records, {},
                           [](const FriendCardData& card) { return MapStatus(card.onlineStatus); });

  friendListCount.SetText(fmt::format("     {} <size=25>({}/{})</size>",
                                      LanguageUtils::GetLocaleString("All_friends"), online, records.size()));
  for (const FriendCardData& record : records) {
    const auto card = engine::Instantiate<FriendCard>(cardTemplate, friendCardTransform);
    card->SetCard(record);
    friendCards.push_back(card);
  }
  // The new number belongs to this pass alone; it goes on only while fillPass still equals it.
  SetImagesForAllCards(0, ++fillPass);
}

void FriendsManager::SetImagesForAllCards(std::size_t next, int pass) {
  FetchPicturesInTurn(this, friendCards, next, pass, fillPass,
                      [](const auto& card) { return card.GetFriendInfo().profileURL; });
}

void FriendsManager::RefreshRequestButton() {
  // The count comes from the session's pending list, while hasPendingList says whether the last
  // answer carried a list.
  SetRequestButtonInteractable(hasPendingList, static_cast<int>(UIData::pendingFriendRequest.size()));
}

void FriendsManager::SetRequestButtonInteractable(bool interactable, int count) {
  // The badge is hidden at zero, though the button can still be pressed to open an empty list.
  requestBadge.SetActive(interactable && count > 0);
  requestBadgeText.SetText(std::to_string(count));
  requestButton.SetInteractable(interactable);
}

void FriendsManager::ReceivePendingRequest(const std::vector<FriendInfo>* list) {
  // The list serves only as a sign that the answer had one and for the log. The badge counts
  // UIData::pendingFriendRequest, so that has to be filled before this call.
  hasPendingList = list != nullptr;
  if (list) base::log::Debug("Got List of Pending Requests=> Count: {}", list->size());
  RefreshRequestButton();
}

void FriendsManager::RemoveUserFromPendingList(const std::string& userID) {
  auto& pending = UIData::pendingFriendRequest;
  // An id that is not in the list changes nothing, and the count is simply shown again.
  if (const auto found = std::ranges::find(pending, userID, &FriendInfo::userId); found != pending.end())
    pending.erase(found);
  SetRequestButtonInteractable(true, static_cast<int>(pending.size()));
}

void FriendsManager::ClearPendingList() {
  UIData::pendingFriendRequest.clear();
  SetRequestButtonInteractable(true, 0);
}

void FriendsManager::InviteFriends() {
  Invites::ShareInvite();
  SocialEvent(SocialEventTypes::INVITE_FRIENDS);
  Sound::Play(AudioConstants::NAVIGATION);
}

void FriendsManager::ShowRequests() {
  // One requests popup at a time: a second press while it is open does nothing, not even the sound
  // or the event.
  if (FriendRequestManager::Instance) return;
  const auto popup = UI::DependencyManager::instance->OpenPopup<FriendRequestManager>(requestPopup, true);
  if (popup) popup->SetRequests(UIData::pendingFriendRequest);
  SocialEvent(SocialEventTypes::REQUESTS);
  Sound::Play(AudioConstants::NAVIGATION);
}
