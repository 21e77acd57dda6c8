#include "social/profile/profile_settings.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/screen_events.h"
#include "ads_analytics/analytics/social_events.h"
#include "core/records/player_prefs_constant.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "identity/sign_in/facebook_login.h"
#include "platform/device/device.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "ui/language/current_language.h"
#include "ui/language/language_data.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/audio_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(ProfileSettings);
REGISTER_BEHAVIOUR(Setting);

namespace {

using namespace FirebaseUtilsUI::SettingsPageEvents;

// Missing settings are on, and are written so.
bool IsOn(const char* key) {
  const int value = engine::prefs::HasKey(key) ? engine::prefs::GetInt(key) : 1;
  engine::prefs::SetInt(key, value);
  return value == 1;
}

}  // namespace

void ProfileSettings::OnCreate() {
  profileToggle.OnChange().Add(this, [this] {
    if (!profileToggle.IsOn()) return;
    Sound::Play(AudioConstants::NAVIGATION_1);
    ToggleTab(ProfileSettingTab::PROFILE);
  });
  settingToggle.OnChange().Add(this, [this] {
    if (!settingToggle.IsOn()) return;
    Sound::Play(AudioConstants::NAVIGATION_1);
    ToggleTab(ProfileSettingTab::SETTING);
  });
  SetTab(ProfileSettingTab::PROFILE);
  profileToggle.SetOn(true);
}

void ProfileSettings::SetTab(ProfileSettingTab shown) {
  tab = shown;
  page =
      engine::Instantiate(shown == ProfileSettingTab::PROFILE ? profilePrefab : settingPrefab, prefabSpawner);
  FirebaseUtilsUI::ScreenEvents::ShowPopupScreen(shown == ProfileSettingTab::PROFILE ? "Profile"
                                                                                     : "Settings");
}

void ProfileSettings::ToggleTab(ProfileSettingTab shown) {
  if (shown == tab) return;
  if (page) page.Destroy();
  SetTab(shown);
}

void Setting::OnCreate() {
  const UserDetails& player = DataManager::UIData::playerDetails;
  userId.SetLiteral(player.userId);
  deviceId.SetLiteral(player.deviceId.empty() ? "-" : player.deviceId);
  languageText.SetLiteral(LanguageData::GetLanguageName(CurrentLanguage::GetCode()));
  music.SetOn(IsOn(PlayerPrefsConstant::Music));
  soundEffect.SetOn(IsOn(PlayerPrefsConstant::SoundEffect));
  // Only now, so that showing the stored values is no change.
  music.OnChange().Add(this, &Setting::BackGroundMusicBtnClick);
  soundEffect.OnChange().Add(this, &Setting::SoundEffectsBtnClick);
  FBBtnSetImage();
  fbButton.OnClick().Add(this, &Setting::FBLogin);
  privacyButton.OnClick().Add(this, [] {
    platform::Get<platform::Device>().OpenUrl(platform::Setting("privacy_policy_url"));
    SettingsInfoPageEvent(InfoTabs::PRIVACY_POLICY);
  });
  termsButton.OnClick().Add(this, [] {
    platform::Get<platform::Device>().OpenUrl(platform::Setting("terms_url"));
    SettingsInfoPageEvent(InfoTabs::TERMS_OF_SERVICE);
  });
  deleteAccountButton.OnClick().Add(this, [this] {
    Sound::Play(AudioConstants::NAVIGATION);
    UI::DependencyManager::instance->OpenPopup(deleteAccountPopup, true);
    SettingsInfoPageEvent(InfoTabs::DELETE_ACCOUNT);
  });
}

void Setting::BackGroundMusicBtnClick() {
  const bool on = music.IsOn();
  engine::prefs::SetInt(PlayerPrefsConstant::Music, on ? 1 : 0);
  if (const auto& sounds = AudioManager::Instance()) sounds->CheckForBackgroundMusic(on);
  SettingsPageEvent(on ? SettingsTabs::MUSIC_ENABLED : SettingsTabs::MUSIC_DISABLED);
}

void Setting::SoundEffectsBtnClick() {
  const bool on = soundEffect.IsOn();
  engine::prefs::SetInt(PlayerPrefsConstant::SoundEffect, on ? 1 : 0);
  if (const auto& sounds = AudioManager::Instance()) sounds->CheckForSoundEffect(on);
  SettingsPageEvent(on ? SettingsTabs::SOUND_ENABLED : SettingsTabs::SOUND_DISABLED);
}

void Setting::FBBtnSetImage() {
  const bool linked = engine::prefs::GetInt(PlayerPrefsConstant::FBLogin) == 1;
  fbButton.SetInteractable(true);
  fbButtonText.SetText(
      LanguageUtils::GetLocaleString(linked ? "Settings_Unlink_Account" : "Settings_Link_Account"));
}

void Setting::FBLogin() {
  // The player leaves for the account sheet: coming back is no ordinary return to the game.
  if (const auto& ads = AdManager::Instance()) ads->fbButtonPressed = true;
  // No challenge may start a match while the game is between two accounts. The loading screen, which a
  // link or an unlink opens, allows it again; a declined or failed link sets it back where it was.
  DataManager::UIData::canEnterMatchmaking = false;
  const bool linked = engine::prefs::GetInt(PlayerPrefsConstant::FBLogin) == 1;
  SettingsPageEvent(linked ? SettingsTabs::FACEBOOK_DESELECTED : SettingsTabs::FACEBOOK_SELECTED);
  FacebookLogin::Instance().FBlogin();
}
