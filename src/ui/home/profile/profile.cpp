/*
 * Fills the player's profile page. Whenever the page is enabled, Profile fetches the player's own
 * data from HomeData and hands one part to ProfileInfo and the other to ProfileStats, which format
 * and show it. ShowProfile can also be called directly with other figures. ProfileSkills stands
 * apart and is not fed by Profile.
 */
#include "ui/home/profile/profile.h"

#include "ads_analytics/analytics/customise_events.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "social/profile/change_user_name_image.h"
#include "ui/home/home_data.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

namespace HomeScreen {

REGISTER_BEHAVIOUR(ProfileInfo);
REGISTER_BEHAVIOUR(ProfileStats);
REGISTER_BEHAVIOUR(ProfileSkills);
REGISTER_BEHAVIOUR(Profile);

void ProfileInfo::OnCreate() { editUserDetailsButton.OnClick().Add(this, &ProfileInfo::EditUserDetails); }

void ProfileInfo::EditUserDetails() {
  const auto editor =
      UI::DependencyManager::instance->OpenPopup<ChangeUserNameImage>(changeProfilePanel, true);
  // The editor is given this page's picture and name widgets rather than their values.
  if (editor) editor->SetProfileUserImageAndName(profile, playerName);
  Sound::Play(AudioConstants::NAVIGATION_1);
}

void ProfileInfo::UpdateProfileInfo(const ProfileInfoData& data) {
  // The picture comes from the session, not from data.imageURL; while there is none, the widget
  // keeps what it shows.
  if (DataManager::UIData::playerProfile) profile.SetPicture(DataManager::UIData::playerProfile);
  playerName.SetLiteral(data.name);
  playerLevel.SetText(std::to_string(data.level));
  medals.SetText("<sprite=3> " + engine::LocaliseNumber(data.medalsEarned));
  lifetimeCoins.SetText("<sprite=0> " + engine::LocaliseNumber(data.totalCoins));
  // The balance row has its icon close to the number, the other two a space apart.
  balance.SetText("<sprite=0>" + engine::LocaliseNumber(data.currentCoins));
}

void ProfileStats::UpdateStates(const ProfileStatsData& data) {
  totalMatches.SetText(engine::LocaliseNumber(data.totalMatches));
  winRatio.SetText(engine::LocalisePercent(data.WinPercent()));
  winStreak.SetText(engine::LocaliseNumber(data.streak));
  matchesWon.SetText(engine::LocaliseNumber(data.matchesWon));
  totalCoinsWon.SetText(engine::LocaliseNumber(data.totalCoinsWon));
  highestLevel.SetText(std::to_string(data.highestLevel));
}

void ProfileSkills::GenerateSkills(const std::vector<SkillsData>& skills) {
  // Stops at the shorter of the two lists: with 4 rows and 3 skills, the last row keeps the title
  // it had.
  for (std::size_t row = 0; row < std::min(titles.size(), skills.size()); ++row) {
    titles[row].SetLiteral(skills[row].title);
  }
  // In the order of UIConstants::AttributeEnglish: power, curve, accuracy, goalkeeping.
  if (skills.size() >= 4) {
    // Reads four entries by index, so a shorter list sends no event.
    FirebaseUtilsUI::CustomiseEvents::AttributeChangeEvent(skills[0].totalAttr, skills[1].totalAttr,
                                                           skills[2].totalAttr, skills[3].totalAttr);
  }
}

void Profile::ShowProfileDetails() {
  const ProfileData own = HomeData::GetProfiledata();
  ShowProfile(own.profileInfoData, own.profileStatsData);
}

void Profile::ShowProfile(const ProfileInfoData& pData, const ProfileStatsData& statsData) {
  playerProfile->UpdateProfileInfo(pData);
  career->UpdateStates(statsData);
}

void Profile::SetAnimations() {
  // Each view's object must carry its own ScreenAnimations, since the result is used without a
  // check.
  playerProfile->GetObject().Get<ScreenAnimations>()->PlayAnim();
  career->GetObject().Get<ScreenAnimations>()->PlayAnim();
}

}  // namespace HomeScreen
