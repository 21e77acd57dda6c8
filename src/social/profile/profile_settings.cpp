/*
 * Drives the profile popup: its two tabs, the easing of their toggles, the sound settings, the
 * account link and the info page. ProfileSettings keeps one page alive at a time and builds
 * another when the tab changes. ToggleAnimations holds a direction and a clock, from which the
 * tab's colours and height are worked out frame by frame. The sound toggles save to the
 * preferences first and then tell the audio manager, while the info buttons open web pages or
 * further popups.
 */
#include "social/profile/profile_settings.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/screen_events.h"
#include "ads_analytics/analytics/social_events.h"
#include "core/records/player_prefs_constant.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/application.h"
#include "engine/preferences.h"
#include "engine/time.h"
#include "identity/sign_in/facebook_login.h"
#include "platform/device/device.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "platform/sharing/sharing.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/home/top_bar/top_panel.h"
#include "ui/language/current_language.h"
#include "ui/language/language_data.h"
#include "ui/language/language_selection_popup.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/audio_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(ProfileSettings);
REGISTER_BEHAVIOUR(ProfileSettingToggle);
REGISTER_BEHAVIOUR(Setting);
REGISTER_BEHAVIOUR(Info);
REGISTER_BEHAVIOUR(Settings);
REGISTER_BEHAVIOUR(SettingsHomeScreen);
REGISTER_BEHAVIOUR(RescaleProfile);

namespace {

using namespace FirebaseUtilsUI::SettingsPageEvents;

// Missing settings are on, and are written so.
bool IsOn(const char* key) {
  // Only 1 counts as on. A key that was never written gives 1 and is stored as 1, so that code
  // reading the preference directly, as the click handlers do, finds the same answer.
  const int value = engine::prefs::HasKey(key) ? engine::prefs::GetInt(key) : 1;
  engine::prefs::SetInt(key, value);
  return value == 1;
}

// The language popup opened last from an info page, which goes with the profile popup it was opened from.
engine::Ref<LanguageSelectionPopup> currentLanguagePopup;

}  // namespace

void ProfileSettings::OnCreate() {
  closeButton.OnClick().Add(this, [this] {
    Sound::Play(AudioConstants::BACK);
    UI::DependencyManager::instance->ClosePopup(GetObject());
  });
  profileToggle.OnChange().Add(this, [this] {
    // A toggle reports going off as well; only the one that goes on chooses the page.
    if (!profileToggle.IsOn()) return;
    ToggleTab(ProfileSettingTab::PROFILE);
    Sound::Play(AudioConstants::NAVIGATION_1);
  });
  settingToggle.OnChange().Add(this, [this] {
    if (!settingToggle.IsOn()) return;
    ToggleTab(ProfileSettingTab::SETTING);
    Sound::Play(AudioConstants::NAVIGATION_1);
  });
  // The page comes before the toggle: if switching the toggle on calls the handler above,
  // ToggleTab finds the tab already shown and builds no second page.
  SetTab(ProfileSettingTab::PROFILE);
  profileToggle.SetOn(true);
}

void ProfileSettings::OnDestroy() {
  // The top panel may have gone first when the whole scene is torn down.
  if (TopPanel::instance) TopPanel::instance->EnableDisableProfileButton(true);
  // However the popup went (its button, the back key, a tap beside it, the language button), the screen
  // beneath is the one on show again; not when the home screen goes with it, nor when the game ends.
  if (GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_START) && !engine::IsQuitting())
    FirebaseUtilsUI::ScreenEvents::ClosePopupScreen();
}

void ProfileSettings::SetTab(ProfileSettingTab shown) {
  // The tab is recorded together with its page, because ToggleTab compares against it to decide
  // whether anything has to change.
  tab = shown;
  page =
      engine::Instantiate(shown == ProfileSettingTab::PROFILE ? profilePrefab : settingPrefab, prefabSpawner);
  FirebaseUtilsUI::ScreenEvents::ShowPopupScreen(shown == ProfileSettingTab::PROFILE ? "Profile"
                                                                                     : "Settings");
}

void ProfileSettings::ToggleTab(ProfileSettingTab shown) {
  if (shown == tab) return;
  // The old page goes before the new one is made, so the spawner never holds both.
  if (page) page.Destroy();
  SetTab(shown);
}

void ToggleAnimations::Init() {
  // A second call returns here, so the listener is added once and a running animation is not
  // restarted.
  if (std::exchange(initialised, true)) return;
  toggle.OnChange().Add(this, [this] { SetToggle(toggle.IsOn()); });
  // The toggle's present state is played as a change too, so the tab eases into its first look.
  SetToggle(toggle.IsOn());
  elapsedTime = 0;
}

// Picks the direction and its duration; the drawing happens in the subclass's OnUpdate, which does
// nothing while the state is DEFAULT.
void ToggleAnimations::SetToggle(bool isOn) {
  animState = isOn ? AnimationState::SELECTED : AnimationState::NOT_SELECTED;
  totalTime = isOn ? lerpInTime : lerpOutTime;
}

// Ends the animation without drawing anything. ProfileSettingToggle first draws the end, then
// calls this.
void ToggleAnimations::UpdateState() {
  animState = AnimationState::DEFAULT;
  elapsedTime = 0;
}

// Moves any object along with the tab but does not advance the clock, so followers cannot speed it
// up. From 0 to 240, a progress of 0.25 gives 60. The caller checks that the state is not DEFAULT,
// as the clock is then back at zero.
void ToggleAnimations::SetPos(engine::Object rect, Vec2 startPos, Vec2 endPos) const {
  const float t = Progress();
  rect.Set("x", Mix(startPos.x, endPos.x, t));
  rect.Set("y", Mix(startPos.y, endPos.y, t));
}

void ToggleAnimations::Advance() {
  elapsedTime += engine::DeltaTime();
  // With a total of 0.2 s and frames of 0.06 s, the fourth frame reaches 0.24 and ends the change.
  // The clock returns to zero for the next one.
  if (elapsedTime < totalTime) return;
  animState = AnimationState::DEFAULT;
  elapsedTime = 0;
}

void ProfileSettingToggle::OnUpdate() {
  if (animState == AnimationState::DEFAULT) return;
  // Both draw from the same progress, so the colours and the height stay in step; the clock moves
  // only after them.
  MorphColor();
  SetHeight();
  Advance();
}

void ProfileSettingToggle::MorphColor() {
  const float t = Progress();
  const bool selecting = animState == AnimationState::SELECTED;
  // The ends swap with the direction, while the progress runs forwards both ways.
  defaultImage.SetColor(selecting ? Mix(unCheckedColor, checkedColor, t)
                                  : Mix(checkedColor, unCheckedColor, t));
  iconText.SetColor(selecting ? Mix(unCheckedTextColor, checkedTextColor, t)
                              : Mix(checkedTextColor, unCheckedTextColor, t));
}

void ProfileSettingToggle::UpdateState() {
  if (animState != AnimationState::DEFAULT) {
    // With the whole time counted as elapsed, the two calls below draw the end of the change
    // instead of its present point.
    elapsedTime = totalTime;
    MorphColor();
    SetHeight();
  }
  // Must come last: it sets the state to DEFAULT, which MorphColor and SetHeight would take for a
  // tab that is letting go.
  ToggleAnimations::UpdateState();
}

void ProfileSettingToggle::SetHeight() {
  const float t = Progress();
  const float height = animState == AnimationState::SELECTED ? Mix(unCheckedHeight, checkedHeight, t)
                                                             : Mix(checkedHeight, unCheckedHeight, t);
  // Only the height is eased; the width is passed back as it was.
  rectTransform.SetSize({rectTransform.Size().x, height});
}

void Setting::OnCreate() {
  FBBtnSetImage();
  const UserDetails& player = DataManager::UIData::playerDetails;
  userId.SetLiteral(player.userId);
  deviceId.SetLiteral(player.deviceId);
  // To be called once for a page, since it also adds the listeners of the two toggles.
  SetValues();
  fbButton.OnClick().Add(this, [this] { StartRoutine(FBLogin()); });
}

void Setting::SetValues() {
  const bool musicOn = IsOn(PlayerPrefsConstant::Music);
  music.SetOn(musicOn);
  // The knob is moved here by hand because the listeners, which would otherwise do it, are not
  // connected yet.
  MoveToggle(musicOn, musicKnob);
  const bool soundOn = IsOn(PlayerPrefsConstant::SoundEffect);
  soundEffect.SetOn(soundOn);
  MoveToggle(soundOn, soundEffectKnob);
  // Only now, so that showing the stored values is no change.
  music.OnChange().Add(this, [this] { BackGroundMusicBtnClick(music.IsOn()); });
  soundEffect.OnChange().Add(this, [this] { SoundEffectsBtnClick(soundEffect.IsOn()); });
}

void Setting::BackGroundMusicBtnClick(bool isOn) {
  engine::prefs::SetInt(PlayerPrefsConstant::Music, isOn ? 1 : 0);
  // Analytics gets one signed number: 1 or -1 for music, 2 or -2 for sound effects, the sign
  // telling on from off. SettingsTabs has to use the same numbers for the cast to fit.
  analyticsSettingsValue = engine::prefs::GetInt(PlayerPrefsConstant::Music) == 1 ? 1 : -1;
  // Without an audio manager the choice is still saved.
  if (const auto& sounds = AudioManager::Instance()) sounds->CheckForBackgroundMusic(isOn);
  SettingsPageEvent(static_cast<SettingsTabs>(analyticsSettingsValue));
  MoveToggle(isOn, musicKnob);
}

void Setting::SoundEffectsBtnClick(bool isOn) {
  engine::prefs::SetInt(PlayerPrefsConstant::SoundEffect, isOn ? 1 : 0);
  analyticsSettingsValue = engine::prefs::GetInt(PlayerPrefsConstant::SoundEffect) == 1 ? 2 : -2;
  if (const auto& sounds = AudioManager::Instance()) sounds->CheckForSoundEffect(isOn);
  SettingsPageEvent(static_cast<SettingsTabs>(analyticsSettingsValue));
  MoveToggle(isOn, soundEffectKnob);
}

// Each knob has a travel of its own, so switching the music does not halt the knob of the sound
// effects.
void Setting::MoveToggle(bool isOn, const engine::Object& knob) {
  // A knob that is still on its way turns round from where it is.
  engine::Task& travel = knob == musicKnob ? musicTravel : soundEffectTravel;
  // Two travels on one knob would both write its place in every frame, pulling it in two
  // directions.
  travel.Stop();
  travel = StartRoutine(Travel(knob, isOn ? kKnobOnX : kKnobOffX));
}

engine::Routine Setting::Travel(engine::Object knob, float to) {
  // Starts from the knob's present place, or from the off end if it has none. Turned round at 10
  // on its way to 30, it makes the whole trip in the usual time and is at 20 after half of it.
  const float from = static_cast<float>(knob.Property("anchoredX").Or(kKnobOffX));
  // The loop has no condition of its own: the clamp makes the last step land exactly on the
  // target, and that step returns.
  for (float elapsed = 0;; elapsed += engine::DeltaTime()) {
    const float t = Clamp01(elapsed / kKnobTravel);
    knob.Set("anchoredX", Mix(from, to, t));
    if (t >= 1) co_return;
    co_await engine::NextFrame();
  }
}

void Setting::FBBtnSetImage() {
  // One preference decides the picture and the label, so the button offers to unlink exactly when
  // an account is linked.
  const bool linked = engine::prefs::GetInt(PlayerPrefsConstant::FBLogin) == 1;
  fbButton.SetInteractable(true);
  fbLogoutImage.SetActive(linked);
  fbLoginImage.SetActive(!linked);
  fbButtonText.SetText(
      LanguageUtils::GetLocaleString(linked ? "Settings_Unlink_Account" : "Settings_Link_Account"));
}

engine::Routine Setting::FBLogin() {
  // The player leaves for the account sheet: coming back is no ordinary return to the game.
  if (const auto& ads = AdManager::Instance()) ads->fbButtonPressed = true;
  // No challenge may start a match while the game is between two accounts. The loading screen, which a
  // link or an unlink opens, allows it again; a declined or failed link sets it back where it was.
  DataManager::UIData::canEnterMatchmaking = false;
  co_await engine::EndOfFrame();
  // Read before FBlogin, which is called for linking and unlinking alike; the event names what the
  // tap asks for, not how it ends.
  const bool linked = engine::prefs::GetInt(PlayerPrefsConstant::FBLogin) == 1;
  SettingsPageEvent(linked ? SettingsTabs::FACEBOOK_DESELECTED : SettingsTabs::FACEBOOK_SELECTED);
  FacebookLogin::Instance().FBlogin();
}

// A hidden page is not kept: it destroys its object, so showing it again takes a new one, which
// reads the settings afresh.
void Setting::OnDisable() { GetObject().Destroy(); }

void Info::OnCreate() {
  privacyButton.OnClick().Add(this, &Info::PrivacyPolicy);
  termsButton.OnClick().Add(this, &Info::TermsService);
  supportButton.OnClick().Add(this, &Info::Support);
  deleteAccountButton.OnClick().Add(this, &Info::DeleteAccount);
  SetUpLanguageButton();
  userIdCopyButton.OnClick().Add(this, &Info::CopyUIDButtonFunction);
  deviceIdCopyButton.OnClick().Add(this, &Info::CopyDeviceIDButtonFunction);
}

void Info::PrivacyPolicy() {
  platform::Get<platform::Device>().OpenUrl(platform::Setting("privacy_policy_url"));
  SettingsInfoPageEvent(InfoTabs::PRIVACY_POLICY);
}

void Info::TermsService() {
  platform::Get<platform::Device>().OpenUrl(platform::Setting("terms_url"));
  SettingsInfoPageEvent(InfoTabs::TERMS_OF_SERVICE);
}

void Info::Support() {
  Sound::Play(AudioConstants::NAVIGATION_1);
  UI::DependencyManager::instance->OpenPopup(supportPage, true);
}

void Info::DeleteAccount() {
  Sound::Play(AudioConstants::NAVIGATION);
  UI::DependencyManager::instance->OpenPopup(deleteAccountPopup, true);
  SettingsInfoPageEvent(InfoTabs::DELETE_ACCOUNT);
}

void Info::SetUpLanguageButton() {
  // The button shows the language's name, looked up from the code of the current one.
  languageText.SetLiteral(LanguageData::GetLanguageName(CurrentLanguage::GetCode()));
  languageButton.OnClick().Add(this, &Info::OpenLanguagePopup);
}

void Info::OpenLanguagePopup() {
  Sound::Play(AudioConstants::NAVIGATION_1);
  // The profile popup goes first, this page with it; the language popup lies over the home screen.
  UI::DependencyManager::instance->ClosePopup();
  // The reference outlives the info page, so a popup opened from an earlier page is found and
  // removed here, and two do not pile up. One that is restarting is left to finish.
  if (currentLanguagePopup && !currentLanguagePopup->IsRestarting())
    currentLanguagePopup->GetObject().Destroy();
  // Away from the home screen, the popup manager's own object carries the popup.
  const auto& home = ZureVodorDependencyManager::Instance;
  currentLanguagePopup = LanguageSelectionPopup::Open(
      languagePopup, home ? home->subPanel : UI::DependencyManager::instance->GetObject());
  SettingsInfoPageEvent(InfoTabs::LANGUAGE);
}

// Replaces the four labels of the info rows; the ids themselves are untouched, and SubTitleSet
// changes the one of the user.
void Info::SubTitle(std::string_view userIDText, std::string_view privacy, std::string_view terms,
                    std::string_view deleteAccount) {
  userIdLabel.SetLiteral(userIDText);
  privacyText.SetLiteral(privacy);
  termsText.SetLiteral(terms);
  deleteAccountText.SetLiteral(deleteAccount);
}

void Info::SubTitleSet(std::string_view userIDSetText) { userIdValue.SetLiteral(userIDSetText); }

// Only the sound: whoever calls this takes the page down, as the bench does by clearing its
// holder.
void Info::Delete() { Sound::Play(AudioConstants::BACK); }

void Info::CopyUIDButtonFunction() { Copy(userIdValue); }

void Info::CopyDeviceIDButtonFunction() { Copy(deviceIdValue); }

void Info::Copy(const engine::Text& value) {
  Sound::Play(AudioConstants::NAVIGATION_1);
  // Copies the text on show, so a value put in through SubTitleSet is also the one that reaches
  // the clipboard.
  platform::Get<platform::Sharing>().CopyToClipboard(value.GetText());
  UI::DependencyManager::instance->ShowFadingFeedback({.infoText = LanguageUtils::GetLocaleString("Copied"),
                                                       .isAnimating = false,
                                                       .isFading = true,
                                                       .initialAlpha = 0.6f,
                                                       .delay = 1});
}

void Settings::OnEnable() {
  // Once, however often the panel is shown.
  music.OnChange().RemoveAll(this);
  soundEffect.OnChange().RemoveAll(this);
  music.OnChange().Add(this, [this] { BackGroundMusicBtnClick(music.IsOn()); });
  soundEffect.OnChange().Add(this, [this] { SoundEffectsBtnClick(soundEffect.IsOn()); });
  // The listeners are already connected, so a toggle that goes on here also runs its handler,
  // which saves the 1 again and tells the audio manager. Any other stored value leaves the toggle
  // as the template has it.
  if (engine::prefs::GetInt(PlayerPrefsConstant::Music) == 1) music.SetOn(true);
  if (engine::prefs::GetInt(PlayerPrefsConstant::SoundEffect) == 1) soundEffect.SetOn(true);
}

void Settings::OnDisable() { GetObject().Destroy(); }

// Unlike its namesake in Setting, this one reports no event and moves no knob.
void Settings::BackGroundMusicBtnClick(bool isOn) {
  engine::prefs::SetInt(PlayerPrefsConstant::Music, isOn ? 1 : 0);
  if (const auto& sounds = AudioManager::Instance()) sounds->CheckForBackgroundMusic(isOn);
}

void Settings::SoundEffectsBtnClick(bool isOn) {
  engine::prefs::SetInt(PlayerPrefsConstant::SoundEffect, isOn ? 1 : 0);
  if (const auto& sounds = AudioManager::Instance()) sounds->CheckForSoundEffect(isOn);
}

// Fits the object into its parent each time it is enabled, so a parent that has changed size
// meanwhile is followed at the next showing.
void RescaleProfile::OnEnable() {
  const engine::Object self = GetObject();
  const auto parent = self.Parent().As<engine::Widget>();
  if (!parent) return;
  const Vec2 size = parent.Size();
  // The side padding is the share of both sides together, hence the half; the top and bottom
  // shares are separate. In a parent of 1000 by 800, with 0.1 at the sides, 0.1 on top and 0.05
  // below, the object lies at 50, 80 and measures 900 by 680.
  const float side = size.x * sidePadding * 0.5f;
  const float top = size.y * topPadding;
  const float bottom = size.y * bottomPadding;
  self.Set("x", side);
  self.Set("y", top);
  // Padding that adds up to more than the parent gives a size of zero, not a negative one.
  self.Set("width", std::max(0.0f, size.x - 2 * side));
  self.Set("height", std::max(0.0f, size.y - top - bottom));
}
