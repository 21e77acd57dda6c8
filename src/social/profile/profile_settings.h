#pragma once

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The popup of the top bar's picture: the player's profile and the settings, one tab page at a time.
class ProfileSettings : public engine::Behaviour {
 public:
  enum class ProfileSettingTab { PROFILE, SETTING };

  void SetTab(ProfileSettingTab tab);
  // Replaces the page, unless it is the one shown.
  void ToggleTab(ProfileSettingTab tab);
  ProfileSettingTab Tab() const { return tab; }

 private:
  void OnCreate() override;

  ProfileSettingTab tab = ProfileSettingTab::PROFILE;
  engine::Object page;

  engine::Template profilePrefab = Field("profilePrefab");
  engine::Template settingPrefab = Field("settingPrefab");
  engine::Object prefabSpawner = Field("prefabSpawner");
  engine::Toggle profileToggle = Field("profileToggle");
  engine::Toggle settingToggle = Field("settingToggle");
};

// The settings page: music and sound switches, the account link, the player's ids and language, the policies
// and the way to delete the account.
class Setting : public engine::Behaviour {
 private:
  void OnCreate() override;
  void BackGroundMusicBtnClick();
  void SoundEffectsBtnClick();
  void FBBtnSetImage();
  void FBLogin();

  engine::Toggle music = Field("music");
  engine::Toggle soundEffect = Field("soundEffect");
  engine::Text userId = Field("userId");
  engine::Text deviceId = Field("deviceId");
  engine::Text languageText = Field("languageText");
  engine::Button privacyButton = Field("privacyButton");
  engine::Button termsButton = Field("termsButton");
  engine::Button deleteAccountButton = Field("deleteAccountButton");
  engine::Button fbButton = Field("fbButton");
  engine::Text fbButtonText = Field("fbButtonText");
  engine::Template deleteAccountPopup = Field("deleteAccountPopup");
};
