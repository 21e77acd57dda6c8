#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/friends.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "social/pictures/profile_image_setter.h"
#include "ui/home/profile/profile_data.h"

// The card of another player's profile: picture, level, name, wealth, skills and career. While the
// leaderboard tab is open it carries the button that asks the player to be a friend, whichever list opened
// the card.
class LeaderboardProfileSetter : public engine::Behaviour {
 public:
  void SetLeaderboard(const HomeScreen::ProfileData& data);

 private:
  void SetFriendButton(const std::string& userId);
  void SetFriendButton(std::optional<int> type) const;
  void FriendTapped();

  HomeScreen::ProfileData info;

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
  engine::Button friendButton = Field("friendButton");
  engine::Text friendLabel = Field("friendLabel");
};

// The popup of another player's profile. It shows a spinner until the server's record arrives, and says so
// when the profile is gone. The two kinds differ in what they ask and in what they do with the answer; one
// of each may be open at a time.
class ProfileManager : public engine::Behaviour {
 public:
  enum class ProfileState { LOADING, DATA_RECEIVED, DELETED_PROFILE };

  // None for a deleted profile.
  virtual void ReceiveData(const std::optional<HomeScreen::ProfileData>& data);

  const std::string& GetProfileUserID() const { return profileUserID; }
  ProfileState State() const { return state; }
  void ClosePopup();

 protected:
  void OnCreate() override;
  void StartLoading(const std::string& uid);
  virtual void SendRequest() = 0;
  virtual void DataReceivedBehaviour();
  // Shows the built-in record as if the server had sent it.
  void TestDataReceived();

  ProfileState state = ProfileState::LOADING;
  std::string profileUserID;
  HomeScreen::ProfileData data;

  engine::Ref<LeaderboardProfileSetter> leaderboardProfileSetter = Field("leaderboardProfileSetter");
  engine::Widget actionButtons = Field("actionButtons");

 private:
  void SetState();

  engine::Widget card = Field("card");
  engine::Widget loadingScreen = Field("loadingScreen");
  engine::Widget profileInactiveText = Field("profileInactiveText");
  engine::Button closeButton = Field("closeButton");
  // A template made to try the card out asks nothing and shows the built-in record.
  bool testing = Field("testing").Or(false);
};

// Opened from a friend, a request, a viewer or a suggestion; a friend's carries the removal.
class FriendProfileManager final : public ProfileManager {
 public:
  static inline engine::Ref<FriendProfileManager> Instance;

  void SetProfile(const FriendInfo& info);
  // For a friend, by his id; nothing happens for one who is no longer a friend.
  void SetProfile(const std::string& uid, int friendCategory);
  void ReceiveData(const std::optional<HomeScreen::ProfileData>& data) override;

  int GetFriendCategory() const { return friendInfo ? friendInfo->friendCategory : 0; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void SendRequest() override;
  void DataReceivedBehaviour() override;
  void BottomOptions();
  void RemoveFriendPopup();

  std::optional<FriendInfo> friendInfo;

  engine::Button removeButton = Field("removeButton");
};

namespace Leaderboard {

// Opened from a row of the leaderboard, for any player on it, the player himself included.
class LeaderboardProfileManager final : public ProfileManager {
 public:
  static inline engine::Ref<LeaderboardProfileManager> Instance;

  void SetProfile(const std::string& uid);
  void ReceiveData(const std::optional<HomeScreen::ProfileData>& data) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void SendRequest() override;
};

}  // namespace Leaderboard
