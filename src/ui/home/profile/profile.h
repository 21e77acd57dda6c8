#pragma once

#include <vector>

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "ui/animations/screen_animations.h"
#include "ui/home/profile/profile_data.h"

namespace HomeScreen {

// The head of the profile page: picture, name, level and wealth.
class ProfileInfo : public engine::Behaviour {
 public:
  void UpdateProfileInfo(const ProfileInfoData& data);

 private:
  void OnCreate() override;
  // Opens the editor of the name and the picture.
  void EditUserDetails();

  engine::Button editUserDetailsButton = Field("editUserDetailsButton");
  engine::Template changeProfilePanel = Field("changeProfilePanel");
  engine::Image profile = Field("profile");
  engine::Text playerName = Field("playerName");
  engine::Text playerLevel = Field("playerLevel");
  engine::Text medals = Field("medals");
  engine::Text lifetimeCoins = Field("lifetimeCoins");
  engine::Text balance = Field("balance");
};

// The career figures of the profile page.
class ProfileStats : public engine::Behaviour {
 public:
  void UpdateStates(const ProfileStatsData& data);

 private:
  engine::Text totalMatches = Field("totalMatches");
  engine::Text winRatio = Field("winRatio");
  engine::Text winStreak = Field("winStreak");
  engine::Text matchesWon = Field("matchesWon");
  engine::Text totalCoinsWon = Field("totalCoinsWon");
  engine::Text highestLevel = Field("highestLevel");
};

// A block of attribute rows, one for each skill of a profile card.
class ProfileSkills : public engine::Behaviour {
 public:
  void GenerateSkills(const std::vector<SkillsData>& skills);

 private:
  std::vector<engine::Text> titles = Field("titles");
};

// The player's own profile page.
class Profile : public engine::Behaviour {
 public:
  void ShowProfileDetails();
  void ShowProfile(const ProfileInfoData& pData, const ProfileStatsData& statsData);
  // Plays the entry animations of the two views.
  void SetAnimations();

 private:
  void OnEnable() override { ShowProfileDetails(); }

  engine::Ref<ProfileInfo> playerProfile = Field("playerProfile");
  engine::Ref<ProfileStats> career = Field("career");
};

}  // namespace HomeScreen
