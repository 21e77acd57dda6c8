/*
 * Shows the profile of another player in a popup and fills the card inside it. A caller's
 * SetProfile stores the id and enters the loading state, which sends the request; the server's
 * record comes back through ReceiveData, and SetState then shows the card or the notice of a
 * deleted profile. The base popup owns this sequence, while its two kinds supply the request, the
 * analytics event and, for friends, the removal button. Each kind keeps its one open popup in its
 * own Instance. The card can also send a friend request, which goes through the leaderboard
 * manager.
 */
#include "social/friends/friend_profile_manager.h"

#include <algorithm>
#include <array>

#include "ads_analytics/analytics/leaderboard_events.h"
#include "ads_analytics/analytics/social_events.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "net/requests/request_handler_manager.h"
#include "progression/leaderboard/leaderboard_manager.h"
#include "social/friends/friend_request_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/generic_popup_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(LeaderboardProfileSetter);
REGISTER_BEHAVIOUR(FriendProfileManager);
REGISTER_BEHAVIOUR(Leaderboard::LeaderboardProfileManager);

namespace {

namespace UIData = DataManager::UIData;

// Null when the friends have not been loaded or none has this id. The pointer leads into the
// shared list itself, so use it at once and don't keep it past a change to that list.
const FriendInfo* FindFriend(const std::string& uid) {
  if (!UIData::friendsData) return nullptr;
  const auto& friends = UIData::friendsData->friends;
  const auto found = std::ranges::find(friends, uid, &FriendInfo::userId);
  return found == friends.end() ? nullptr : &*found;
}

// By `Leaderboard::FriendType`.
constexpr std::array<std::string_view, 3> friendButtonLocaliseKey{"Add_Friend", "Leaderboard_Request_Sent",
                                                                  "Leaderboard_Friends"};

}  // namespace

void LeaderboardProfileSetter::SetLeaderboard(const HomeScreen::ProfileData& data) {
  info = data;
  const auto& shown = data.profileInfoData;
  badge->SetLevel(shown.level);
  if (!shown.imageURL.empty() && shown.imageURL != "default") badge->SetImage(shown.imageURL);
  userName.SetLiteral(shown.name);
  medals.SetText("<sprite=3> " + engine::LocaliseNumber(shown.medalsEarned));
  totalCoins.SetText("<sprite=0> " + engine::LocaliseNumber(shown.totalCoins));
  currentCoins.SetText("<sprite=0>" + engine::LocaliseNumber(shown.currentCoins));

  // The widgets set the number of rows: rows without a skill are hidden, and skills beyond the
  // last row are neither shown nor added to the total.
  int total = 0;
  for (std::size_t row = 0; row < skillTitles.size(); ++row) {
    const bool shown = row < data.skillsData.size();
    skillTitles[row].Parent().SetActive(shown);
    if (!shown) continue;
    const HomeScreen::SkillsData& skill = data.skillsData[row];
    // A negative attribute counts as 0, so it can't lower the sum. With playerAttr 5, ballAttr -1
    // and totalAttr 10 the row shows 5 and its bar is half full.
    const int value = std::max(skill.playerAttr, 0) + std::max(skill.ballAttr, 0);
    total += value;
    skillTitles[row].SetText(LanguageUtils::GetLocaleString(skill.title));
    skillValues[row].SetText(std::to_string(value));
    // The cast keeps this from being a whole-number division, which would leave the bar at 0 until
    // it was full. A totalAttr of 0 or less gives an empty bar instead of a division by zero.
    const float fill =
        skill.totalAttr > 0 ? std::clamp(static_cast<float>(value) / skill.totalAttr, 0.0f, 1.0f) : 0;
    skillBars[row].Set("value", fill);
  }
  skillTotal.SetText(std::to_string(total));

  const auto& stats = data.profileStatsData;
  // The order here must match the order of the career widgets in the template, since they are
  // paired by index alone. If the two differ in number, the surplus on either side is ignored.
  const std::string figures[] = {
      engine::LocaliseNumber(stats.totalMatches),  engine::LocalisePercent(stats.winRatio),
      engine::LocaliseNumber(stats.streak),        engine::LocaliseNumber(stats.matchesWon),
      engine::LocaliseNumber(stats.totalCoinsWon), std::to_string(stats.highestLevel)};
  for (std::size_t figure = 0; figure < std::min(career.size(), std::size(figures)); ++figure) {
    career[figure].SetText(figures[figure]);
  }

  if (Leaderboard::LeaderboardManager::Instance) {
    SetFriendButton(data.userId);
  } else {
    friendButton.SetActive(false);
  }
}

// Looks up how the player stands with this user, then binds the tap. The old handler is removed
// first because the card may be filled again, and a second handler would send the request twice on
// one tap.
void LeaderboardProfileSetter::SetFriendButton(const std::string& userId) {
  const auto type = Leaderboard::LeaderboardManager::Instance->FriendRequestType(userId);
  SetFriendButton(type ? std::optional(static_cast<int>(*type)) : std::nullopt);
  friendButton.OnClick().RemoveAll(this);
  friendButton.OnClick().Add(this, &LeaderboardProfileSetter::FriendTapped);
}

// Hides the button when the standing is unknown, the id is empty or the profile is the player's
// own. Otherwise the type is also the index of the label, so FriendType and
// friendButtonLocaliseKey must keep the same order; at() throws for a value outside 0 to 2.
void LeaderboardProfileSetter::SetFriendButton(std::optional<int> type) const {
  if (!type || info.userId.empty() || info.userId == UIData::user_id) return friendButton.SetActive(false);
  const bool canSend = *type == static_cast<int>(Leaderboard::FriendType::CAN_SEND);
  friendButton.SetActive(true);
  friendButton.SetInteractable(canSend);
  friendLabel.SetText(LanguageUtils::GetLocaleString(friendButtonLocaliseKey.at(*type)));
}

void LeaderboardProfileSetter::FriendTapped() {
  const auto manager = Leaderboard::LeaderboardManager::Instance;
  if (!manager || info.userId.empty()) return;
  const std::string userId = info.userId;
  manager->FriendRequest(userId);
  // Shown as requested at once, without waiting for the server. This also makes the button
  // inactive, so a second tap can't repeat the request.
  SetFriendButton(static_cast<int>(Leaderboard::FriendType::REQUESTED));
  Sound::Play(AudioConstants::SOCIAL);
  manager->UpdateLeaderboardCard(userId);
  const LeaderboardContent& content = manager->GetLeaderboardContent();
  // The three lists are searched in turn and the search stops at the first match, so a player
  // found in several of them is reported once. One found in none is not reported.
  for (const auto* rows : {&content.Top100, &content.Upper, &content.Lower}) {
    const auto row = std::ranges::find(*rows, userId, &LeaderDetails::userId);
    if (row == rows->end()) continue;
    FirebaseUtilsUI::LeaderboardEvents::LeaderboardFriendEvent(*row, content, 1);
    break;
  }
}

// ---- The popup

void ProfileManager::OnCreate() {
  closeButton.OnClick().Add(this, [this] {
    Sound::Play(AudioConstants::BACK);
    ClosePopup();
  });
}

void ProfileManager::ClosePopup() { UI::DependencyManager::instance->ClosePopup(GetObject()); }

// The id and the state must be set before SetState, which sends the request before it returns.
void ProfileManager::StartLoading(const std::string& uid) {
  profileUserID = uid;
  state = ProfileState::LOADING;
  SetState();
}

void ProfileManager::ReceiveData(const std::optional<HomeScreen::ProfileData>& record) {
  // For a deleted profile the earlier data stays in place, but the card is hidden and
  // DataReceivedBehaviour is not called.
  if (record) data = *record;
  state = record ? ProfileState::DATA_RECEIVED : ProfileState::DELETED_PROFILE;
  SetState();
}

void ProfileManager::SetState() {
  card.SetActive(state == ProfileState::DATA_RECEIVED);
  loadingScreen.SetActive(state == ProfileState::LOADING);
  profileInactiveText.SetActive(state == ProfileState::DELETED_PROFILE);
  switch (state) {
    case ProfileState::LOADING:
      // Must come before the test branch: TestDataReceived enters SetState again with
      // DATA_RECEIVED, which turns these buttons back on. Nothing may follow that call here, or it
      // would act on the loading state after the card is already shown.
      actionButtons.SetActive(false);
      if (testing) {
        TestDataReceived();
      } else {
        SendRequest();
      }
      break;
    case ProfileState::DATA_RECEIVED: DataReceivedBehaviour(); break;
    case ProfileState::DELETED_PROFILE: actionButtons.SetActive(false); break;
  }
}

void ProfileManager::TestDataReceived() {
  HomeScreen::ProfileData record;
  record.skillsData = {{UIConstants::POWER, 1, 1, 11},
                       {UIConstants::ACCURACY, 1, 1, 11},
                       {UIConstants::CURVE, 1, 1, 11},
                       {UIConstants::GOALKEEPING, 1, 0, 6}};
  record.profileStatsData = {.highestLevel = 1, .totalCoinsWon = 2000};
  record.profileInfoData = {
      .level = 1, .totalCoins = 2000, .currentCoins = 2000, .name = "Guest_User", .imageURL = "default"};
  // ReceiveData is virtual, so the test record also goes through the derived popup's handling, its
  // analytics event included.
  ReceiveData(record);
}

void ProfileManager::DataReceivedBehaviour() {
  actionButtons.SetActive(true);
  leaderboardProfileSetter->SetLeaderboard(data);
}

// ---- From the friends

void FriendProfileManager::OnCreate() {
  // A second popup closes itself and skips the base set-up. The check in OnDestroy then keeps its
  // end from clearing the Instance of the first.
  if (Instance && Instance.Get() != this) return ClosePopup();
  Instance = this;
  ProfileManager::OnCreate();
}

void FriendProfileManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void FriendProfileManager::SetProfile(const FriendInfo& info) {
  // Stored before loading starts, because SendRequest sends nothing while friendInfo is empty and
  // the spinner would stay.
  friendInfo = info;
  StartLoading(info.userId);
}

void FriendProfileManager::SetProfile(const std::string& uid, int /*friendCategory*/) {
  // The category comes from the friend's stored record, not from the argument.
  if (const FriendInfo* info = FindFriend(uid)) SetProfile(*info);
}

void FriendProfileManager::SendRequest() {
  if (friendInfo) RequestHandlerManager::SendRequest(NetworkConstants::GET_FRIEND_PROFILE);
}

void FriendProfileManager::ReceiveData(const std::optional<HomeScreen::ProfileData>& record) {
  ProfileManager::ReceiveData(record);
  // Reported for a deleted profile too, as the id and name come from friendInfo and not from the
  // record.
  if (friendInfo)
    FirebaseUtilsUI::SocialScreenEvents::SocialProfileClickEvent(friendInfo->userId, friendInfo->userName);
}

void FriendProfileManager::DataReceivedBehaviour() {
  ProfileManager::DataReceivedBehaviour();
  BottomOptions();
}

void FriendProfileManager::BottomOptions() {
  // Checked against the current friends rather than by where the popup was opened from, so a
  // requester, viewer or suggestion gets the button only if he is already a friend.
  const bool isFriend = FindFriend(profileUserID) != nullptr;
  removeButton.SetActive(isFriend);
  removeButton.OnClick().RemoveAll(this);
  if (isFriend) removeButton.OnClick().Add(this, &FriendProfileManager::RemoveFriendPopup);
}

void FriendProfileManager::RemoveFriendPopup() {
  const auto popup = UI::DependencyManager::instance->OpenPopup(GenericPopupManager::GetGenericPopup(), true);
  // The leading :: is needed, since inside this method the plain name means the method and not the
  // popup class. The id is handed over before this profile closes.
  popup.Add<::RemoveFriendPopup>()->SetDetails(profileUserID);
  ClosePopup();
}

// ---- From the leaderboard

namespace Leaderboard {

// The same rule of one popup as for friends, with a separate Instance, so one popup of each kind
// can be open together.
void LeaderboardProfileManager::OnCreate() {
  if (Instance && Instance.Get() != this) return ClosePopup();
  Instance = this;
  ProfileManager::OnCreate();
}

void LeaderboardProfileManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void LeaderboardProfileManager::SetProfile(const std::string& uid) { StartLoading(uid); }

void LeaderboardProfileManager::SendRequest() {
  RequestHandlerManager::SendRequest(NetworkConstants::GET_LEADER_PROFILE);
}

void LeaderboardProfileManager::ReceiveData(const std::optional<HomeScreen::ProfileData>& record) {
  ProfileManager::ReceiveData(record);
  // The name is known only from the record, so a deleted profile is not reported.
  if (record)
    FirebaseUtilsUI::LeaderboardEvents::ProfileClickEvent(profileUserID, record->profileInfoData.name);
}

}  // namespace Leaderboard
