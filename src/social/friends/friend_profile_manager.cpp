#include "social/friends/friend_profile_manager.h"

#include <algorithm>

#include "ads_analytics/analytics/social_events.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "net/requests/request_handler_manager.h"
#include "social/friends/friend_request_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/generic_popup_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(LeaderboardProfileSetter);
REGISTER_BEHAVIOUR(FriendProfileManager);

namespace {

namespace UIData = DataManager::UIData;

const FriendInfo* FindFriend(const std::string& uid) {
  if (!UIData::friendsData) return nullptr;
  const auto& friends = UIData::friendsData->friends;
  const auto found = std::ranges::find(friends, uid, &FriendInfo::userId);
  return found == friends.end() ? nullptr : &*found;
}

}  // namespace

void LeaderboardProfileSetter::SetLeaderboard(const HomeScreen::ProfileData& data) {
  const auto& info = data.profileInfoData;
  badge->SetLevel(info.level);
  if (!info.imageURL.empty() && info.imageURL != "default") badge->SetImage(info.imageURL);
  userName.SetLiteral(info.name);
  medals.SetText("<sprite=3> " + engine::LocaliseNumber(info.medalsEarned));
  totalCoins.SetText("<sprite=0> " + engine::LocaliseNumber(info.totalCoins));
  currentCoins.SetText("<sprite=0>" + engine::LocaliseNumber(info.currentCoins));

  int total = 0;
  for (std::size_t row = 0; row < skillTitles.size(); ++row) {
    const bool shown = row < data.skillsData.size();
    skillTitles[row].Parent().SetActive(shown);
    if (!shown) continue;
    const HomeScreen::SkillsData& skill = data.skillsData[row];
    const int value = std::max(skill.playerAttr, 0) + std::max(skill.ballAttr, 0);
    total += value;
    skillTitles[row].SetText(LanguageUtils::GetLocaleString(skill.title));
    skillValues[row].SetText(std::to_string(value));
    const float fill =
        skill.totalAttr > 0 ? std::clamp(static_cast<float>(value) / skill.totalAttr, 0.0f, 1.0f) : 0;
    skillBars[row].Set("value", fill);
  }
  skillTotal.SetText(std::to_string(total));

  const auto& stats = data.profileStatsData;
  const std::string figures[] = {
      engine::LocaliseNumber(stats.totalMatches),  fmt::format("{}%", stats.winRatio),
      engine::LocaliseNumber(stats.streak),        engine::LocaliseNumber(stats.matchesWon),
      engine::LocaliseNumber(stats.totalCoinsWon), std::to_string(stats.highestLevel)};
  for (std::size_t figure = 0; figure < std::min(career.size(), std::size(figures)); ++figure) {
    career[figure].SetText(figures[figure]);
  }
}

void FriendProfileManager::OnCreate() {
  if (Instance && Instance.Get() != this) return ClosePopup();
  Instance = this;
  closeButton.OnClick().Add(this, [this] {
    Sound::Play(AudioConstants::BACK);
    ClosePopup();
  });
}

void FriendProfileManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void FriendProfileManager::ClosePopup() { UI::DependencyManager::instance->ClosePopup(GetObject()); }

void FriendProfileManager::SetProfile(const FriendInfo& info) {
  friendInfo = info;
  profileUserID = info.userId;
  state = ProfileState::LOADING;
  SetState();
}

void FriendProfileManager::SetProfile(const std::string& uid, int /*friendCategory*/) {
  if (const FriendInfo* info = FindFriend(uid)) SetProfile(*info);
}

void FriendProfileManager::ReceiveData(const std::optional<HomeScreen::ProfileData>& record) {
  if (record) data = *record;
  state = record ? ProfileState::DATA_RECEIVED : ProfileState::DELETED_PROFILE;
  SetState();
  if (friendInfo)
    FirebaseUtilsUI::SocialScreenEvents::SocialProfileClickEvent(friendInfo->userId, friendInfo->userName);
}

void FriendProfileManager::SetState() {
  card.SetActive(state == ProfileState::DATA_RECEIVED);
  loadingScreen.SetActive(state == ProfileState::LOADING);
  profileInactiveText.SetActive(state == ProfileState::DELETED_PROFILE);
  switch (state) {
    case ProfileState::LOADING:
      actionButtons.SetActive(false);
      if (friendInfo) RequestHandlerManager::SendRequest(NetworkConstants::GET_FRIEND_PROFILE);
      break;
    case ProfileState::DATA_RECEIVED:
      leaderboardProfileSetter->SetLeaderboard(data);
      BottomOptions();
      break;
    case ProfileState::DELETED_PROFILE: actionButtons.SetActive(false); break;
  }
}

void FriendProfileManager::BottomOptions() {
  const bool isFriend = FindFriend(profileUserID) != nullptr;
  actionButtons.SetActive(isFriend);
  removeButton.OnClick().RemoveAll(this);
  if (isFriend) removeButton.OnClick().Add(this, &FriendProfileManager::RemoveFriendPopup);
}

void FriendProfileManager::RemoveFriendPopup() {
  Sound::Play(AudioConstants::NAVIGATION);
  const auto popup = UI::DependencyManager::instance->OpenPopup(GenericPopupManager::GetGenericPopup(), true);
  const std::string uid = profileUserID;
  ClosePopup();
  popup.Add<::RemoveFriendPopup>()->SetDetails(uid);
}
