#include "ui/home/home_data.h"

#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"

namespace HomeScreen {

REGISTER_BEHAVIOUR(HomeData);

void HomeData::Refresh() { ShowChallenges(); }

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
