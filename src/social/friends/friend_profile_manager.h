#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/friends.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "social/pictures/profile_image_setter.h"
#include "ui/home/profile/profile_data.h"

// The card of another player's profile: picture, level, name, wealth, skills and career.
class LeaderboardProfileSetter : public engine::Behaviour {
 public:
  void SetLeaderboard(const HomeScreen::ProfileData& data);

 private:
  engine::Ref<ProfileImageLevelSetter> badge = Field("badge");
  engine::Text userName = Field("userName");
  engine::Text medals = Field("medals");
  engine::Text totalCoins = Field("totalCoins");
  engine::Text currentCoins = Field("currentCoins");
  std::vector<engine::Text> skillTitles = Field("skillTitles");
  std::vector<engine::Text> skillValues = Field("skillValues");
  std::vector<engine::Widget> skillBars = Field("skillBars");
  engine::Text skillTotal = Field("skillTotal");
  std::vector<engine::Text> career = Field("career");
};

// The popup of another player's profile, opened from a friend, a request, a viewer or a suggestion. It shows
// a spinner until the server's record arrives, and says so when the profile is gone.
class FriendProfileManager : public engine::Behaviour {
 public:
  enum class ProfileState { LOADING, DATA_RECEIVED, DELETED_PROFILE };

  static inline engine::Ref<FriendProfileManager> Instance;

  void SetProfile(const FriendInfo& info);
  // For a friend, by his id; nothing happens for one who is no longer a friend.
  void SetProfile(const std::string& uid, int friendCategory);
  // None for a deleted profile.
  void ReceiveData(const std::optional<HomeScreen::ProfileData>& data);

  const std::string& GetProfileUserID() const { return profileUserID; }
  int GetFriendCategory() const { return friendInfo ? friendInfo->friendCategory : 0; }
  ProfileState State() const { return state; }
  void ClosePopup();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void SetState();
  void BottomOptions();
  void RemoveFriendPopup();

  ProfileState state = ProfileState::LOADING;
  std::string profileUserID;
  std::optional<FriendInfo> friendInfo;
  HomeScreen::ProfileData data;

  engine::Ref<LeaderboardProfileSetter> leaderboardProfileSetter = Field("leaderboardProfileSetter");
  engine::Widget card = Field("card");
  engine::Widget loadingScreen = Field("loadingScreen");
  engine::Widget profileInactiveText = Field("profileInactiveText");
  engine::Button closeButton = Field("closeButton");
  engine::Widget actionButtons = Field("actionButtons");
  engine::Button removeButton = Field("removeButton");
};
