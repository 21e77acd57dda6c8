/*
 * Brings the home screen in line with the player's profile: the bags, the challenges button, the
 * practice level and the data for the profile view. The level is settled in OnCreate; Refresh
 * repeats only the bags and the challenges button.
 */
#include "ui/home/home_data.h"

#include "core/records/protocol/network_constants.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "net/requests/request_handler_manager.h"
#include "practice/levels/level_progress.h"
#include "ui/home/bags/bags_manager.h"

namespace HomeScreen {

REGISTER_BEHAVIOUR(HomeData);

void HomeData::Refresh() {
  if (const auto bags = BagsManager::Instance()) bags->CreateBags();
  ShowChallenges();
}

void HomeData::CheckAndUpdateCareerModeLevel() {
  UserDetails& player = DataManager::UIData::playerDetails;
  const LevelData device = FSPreferanceManager::GetLevelData();
  // With 12 on the device and 9 in the profile, the profile takes 12 and the request goes out; the
  // other way round only the device is written, and equal levels change nothing. The displayed
  // level and the real index are copied together, so they stay a pair.
  if (player.careerModeLevel < device.DisplayLevel) {
    player.careerModeLevel = device.DisplayLevel;
    player.careerModeRealLevelIndex = device.RealLevelIndex;
    RequestHandlerManager::SendRequest(NetworkConstants::UPDATE_CAREER_MODE_LEVEL);
  } else if (device.DisplayLevel < player.careerModeLevel) {
    FSPreferanceManager::SaveLevelData({player.careerModeLevel, player.careerModeRealLevelIndex});
  }
}

void HomeData::ShowChallenges() {
  challengesButton.SetActive(DataManager::UIData::playerDetails.challengeEnabled);
}

ProfileData HomeData::GetProfiledata() {
  const UserDetails& player = DataManager::UIData::playerDetails;
  ProfileData profile;
  profile.SetData(player);
  profile.SkillsText = "My Skills";
  profile.profileStatsData = ProfileStatsData::Of(player);
  for (const std::string_view attribute : UIConstants::AttributeEnglish) {
    profile.skillsData.push_back(SkillsData::Of(attribute, attribute == UIConstants::GOALKEEPING));
  }
  return profile;
}

}  // namespace HomeScreen
