#pragma once

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "engine/routine.h"

class LanguageSelectionPopup;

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
  // The top bar's picture opens the popup again.
  void OnDestroy() override;

  ProfileSettingTab tab = ProfileSettingTab::PROFILE;
  engine::Object page;

  engine::Template profilePrefab = Field("profilePrefab");
  engine::Template settingPrefab = Field("settingPrefab");
  engine::Object prefabSpawner = Field("prefabSpawner");
  engine::Toggle profileToggle = Field("profileToggle");
  engine::Toggle settingToggle = Field("settingToggle");
  engine::Button closeButton = Field("closeButton");
};

// A tab button that eases into its chosen look when it is switched on, and out of it when off.
class ToggleAnimations : public engine::Behaviour {
 public:
  enum class AnimationState { DEFAULT, SELECTED, NOT_SELECTED };

  // Once; the first use does it.
  void Init();
  void SetToggle(bool isOn);
  // Ends the transition at once.
  virtual void UpdateState();
  AnimationState State() const { return animState; }
  // Places a widget between two positions by how far the transition has come.
  void SetPos(engine::Object rect, Vec2 startPos, Vec2 endPos) const;

 protected:
  void OnCreate() override { Init(); }
  // How far the transition has come, from 0 to 1.
  float Progress() const { return totalTime > 0 ? Clamp01(elapsedTime / totalTime) : 1; }
  // Adds the frame's time, and ends the transition once it has run its course.
  void Advance();

  AnimationState animState = AnimationState::DEFAULT;
  engine::Graphic defaultImage = Field("defaultImage");
  engine::Text iconText = Field("iconText");
  engine::Widget rectTransform = GetObject().As<engine::Widget>();
  float elapsedTime = 0;
  float totalTime = 0;

 private:
  float lerpInTime = Field("lerpInTime");
  float lerpOutTime = Field("lerpOutTime");
  engine::Toggle toggle = GetObject().As<engine::Toggle>();
  bool initialised = false;
};

// The profile popup's tab button: its colours morph and it grows while it is the chosen one.
class ProfileSettingToggle : public ToggleAnimations {
 public:
  void MorphColor();
  void SetHeight();
  // Ends the transition at once in the look that it was heading for, not half-way to it.
  void UpdateState() override;

 private:
  void OnUpdate() override;

  Color unCheckedColor = Field("unCheckedColor");
  Color checkedColor = Field("checkedColor");
  Color unCheckedTextColor = Field("unCheckedTextColor");
  Color checkedTextColor = Field("checkedTextColor");
  float checkedHeight = Field("checkedHeight");
  float unCheckedHeight = Field("unCheckedHeight");
};

// The settings page's switches and account link; it shows the player's ids in the rows of its info page.
class Setting : public engine::Behaviour {
 public:
  // Where a switch's knob rests, and how long it takes to get there.
  static constexpr float kKnobOnX = 90;
  static constexpr float kKnobOffX = 15;
  static constexpr float kKnobTravel = 0.2f;

  // Missing settings are on, and are written so.
  void SetValues();
  void BackGroundMusicBtnClick(bool isOn);
  void SoundEffectsBtnClick(bool isOn);

 private:
  void OnCreate() override;
  // The page is made anew each time its tab is chosen, so one that is put away goes for good.
  void OnDisable() override;
  void FBBtnSetImage();
  engine::Routine FBLogin();
  void MoveToggle(bool isOn, const engine::Object& knob);
  engine::Routine Travel(engine::Object knob, float to);

  engine::Toggle music = Field("music");
  engine::Toggle soundEffect = Field("soundEffect");
  engine::Object musicKnob = Field("musicKnob");
  engine::Object soundEffectKnob = Field("soundEffectKnob");
  engine::Text userId = Field("userId");
  engine::Text deviceId = Field("deviceId");
  engine::Button fbButton = Field("fbButton");
  engine::Text fbButtonText = Field("fbButtonText");
  engine::Widget fbLoginImage = Field("fbLoginImage");
  engine::Widget fbLogoutImage = Field("fbLogoutImage");
  engine::Task musicTravel, soundEffectTravel;
  // As the settings-page event counts: 1 or -1 for the music, 2 or -2 for the sound effects.
  int analyticsSettingsValue = 0;
};

// The info page: the language, the player's ids with their copy buttons, the policies and account deletion.
class Info : public engine::Behaviour {
 public:
  void PrivacyPolicy();
  void TermsService();
  // Opens the support page over the profile popup.
  void Support();
  void DeleteAccount();
  void CopyUIDButtonFunction();
  void CopyDeviceIDButtonFunction();
  void SetUpLanguageButton();
  // Relabels the rows: the player-id row, the two policies and account deletion.
  void SubTitle(std::string_view userIDText, std::string_view privacyText, std::string_view termsText,
                std::string_view deleteAccountText);
  // Shows an id in the player-id row, where its copy button reads it.
  void SubTitleSet(std::string_view userIDSetText);
  // The sound of the page going away; whoever shows it takes it down.
  void Delete();

 private:
  void OnCreate() override;
  void OpenLanguagePopup();
  void Copy(const engine::Text& value);

  engine::Button languageButton = Field("languageButton");
  engine::Text languageText = Field("languageText");
  engine::Template languagePopup = Field("languagePopup");
  engine::Text userIdLabel = Field("userIdLabel");
  engine::Text userIdValue = Field("userIdValue");
  engine::Button userIdCopyButton = Field("userIdCopyButton");
  engine::Text deviceIdValue = Field("deviceIdValue");
  engine::Button deviceIdCopyButton = Field("deviceIdCopyButton");
  engine::Button privacyButton = Field("privacyButton");
  engine::Button termsButton = Field("termsButton");
  engine::Text privacyText = Field("privacyText");
  engine::Text termsText = Field("termsText");
  engine::Text deleteAccountText = Field("deleteAccountText");
  engine::Button supportButton = Field("supportButton");
  engine::Template supportPage = Field("supportPage");
  engine::Button deleteAccountButton = Field("deleteAccountButton");
  engine::Template deleteAccountPopup = Field("deleteAccountPopup");
};

// The older settings panel: the music and sound switches alone, which read a missing setting as off.
class Settings : public engine::Behaviour {
 public:
  void BackGroundMusicBtnClick(bool isOn);
  void SoundEffectsBtnClick(bool isOn);

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Toggle music = Field("music");
  engine::Toggle soundEffect = Field("soundEffect");
};

// Marks the settings of the home screen; it does nothing.
class SettingsHomeScreen : public engine::Behaviour {};

// Insets its object in its parent by fractions of the parent's size: at the top and bottom of its height, and
// half of `sidePadding` of its width at either side.
class RescaleProfile : public engine::Behaviour {
 private:
  void OnEnable() override;

  float topPadding = Field("topPadding");
  float bottomPadding = Field("bottomPadding");
  float sidePadding = Field("sidePadding");
};
