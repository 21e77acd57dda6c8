/*
 * Runs the language popup from its opening to the restart. Show rebuilds the buttons and animates
 * the panel in; a tap on a button reaches OnLanguageSelected, which sets the code and starts the
 * routine that puts up a notice, hides the panel, saves the preferences and loads the bootstrap
 * scene. Show, Hide and OnLanguageSelected share isAnimating, so a request to close or choose
 * during an animation is dropped, not queued.
 */
#include "ui/language/language_selection_popup.h"

#include "core/scenes/game_scene_manager.h"
#include "engine/animation/tween.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "ui/language/current_language.h"
#include "ui/language/language_data.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(LanguageSelectionPopup);

namespace {

using engine::Ease;

constexpr char kHasShownKey[] = "HasShownLanguagePopup";
constexpr float kOverlayAlpha = 0.7f;
// The notice shows for both, and the preferences are saved between them.
constexpr float kSecondsBeforeSaving = 0.5f;
constexpr float kSecondsBeforeRestart = 1.5f;

// Languages that are not listed come last.
auto PreferredPosition(const LanguageData::Language& language) {
  // An unlisted code makes find return end(), so its position is 12, after "pt" at 11. The array's
  // size has to follow the list: too large a size would leave empty entries at the end.
  static constexpr std::array<std::string_view, 12> kOrder = {"es",      "fr",      "nl", "uk", "de", "en",
                                                              "zh-Hans", "zh-Hant", "it", "ru", "tr", "pt"};
  return std::ranges::find(kOrder, language.code) - kOrder.begin();
}

}  // namespace

engine::Ref<LanguageSelectionPopup> LanguageSelectionPopup::Open(const engine::Template& from,
                                                                 const engine::Object& parent) {
  const auto popup = engine::Instantiate<LanguageSelectionPopup>(from, parent);
  // Set only here, so a popup that was not made by Open ignores the back key and stays in place,
  // hidden, for the next Show.
  popup->goesOnceHidden = true;
  popup->Show();
  return popup;
}

void LanguageSelectionPopup::OnCreate() {
  popupPanel.SetScale(0);
  popupPanel.SetActive(false);
  backgroundOverlay.SetAlpha(0);
  backgroundOverlay.SetTouchable(false);
  closeButton.OnClick().Add(this, &LanguageSelectionPopup::Hide);
  backgroundOverlay.OnClick().Add(this, &LanguageSelectionPopup::Hide);
}

void LanguageSelectionPopup::OnStart() {
  // Show may already have built the buttons by now, and they need no second building.
  if (languageButtons.empty()) Init();
}

void LanguageSelectionPopup::OnUpdate() {
  if (!goesOnceHidden || IsRestarting()) return;
  // While an ad or a form has the focus, the key is theirs.
  if (engine::IsFocused() && engine::KeyPressed(engine::Key::Back)) Hide();
}

void LanguageSelectionPopup::Init() {
  CreateLanguageButtons();
  UpdateButtonStates();
}

void LanguageSelectionPopup::ShowIfFirstLaunch() {
  if (engine::prefs::HasKey(kHasShownKey)) return;
  // Marked and saved before the popup opens, so leaving the game while it is still up also counts
  // as having seen it.
  engine::prefs::SetInt(kHasShownKey, 1);
  engine::prefs::Save();
  Show();
}

void LanguageSelectionPopup::Show() {
  // Comes before the animation check, so even a call that is then dropped refreshes the buttons
  // and the marked language.
  Init();
  if (std::exchange(isAnimating, true)) return;
  popupPanel.SetActive(true);
  popupPanel.SetScale(0);
  backgroundOverlay.SetTouchable(true);
  engine::FadeTo(backgroundOverlay, kOverlayAlpha, animationDuration);
  engine::ScaleTo(popupPanel, 1, animationDuration).SetEase(Ease::OutBack).OnComplete(this, [this] {
    isAnimating = false;
  });
}

void LanguageSelectionPopup::Hide() {
  // Sets the flag and tests its old value in one step. The flag is cleared only when the running
  // animation completes.
  if (std::exchange(isAnimating, true)) return;
  engine::FadeTo(backgroundOverlay, 0, animationDuration);
  // The panel stays active until it has shrunk fully, so IsShown is still true while the popup
  // closes. With the default 0.3 seconds, this completes well before the restart at 2 seconds,
  // which is why IsRestarting is asked before destroying.
  engine::ScaleTo(popupPanel, 0, animationDuration).SetEase(Ease::InBack).OnComplete(this, [this] {
    popupPanel.SetActive(false);
    backgroundOverlay.SetTouchable(false);
    isAnimating = false;
    // Left behind, the hidden popup would keep the screens beneath from the back key.
    if (goesOnceHidden && !IsRestarting()) GetObject().Destroy();
  });
}

void LanguageSelectionPopup::OnLanguageSelected(const std::string& languageCode) {
  if (isAnimating) return;
  // Choosing the language already in use only closes the popup; nothing is set and no restart
  // begins.
  if (languageCode == currentLanguageCode) return Hide();
  Sound::Play(AudioConstants::NAVIGATION_1);
  CurrentLanguage::SetCode(languageCode);
  UpdateButtonStates();
  // The task is kept because IsRestarting reads it, and that holds back both the back key and the
  // popup's destruction.
  restart = StartRoutine(ReloadSceneWithNotification());
}

void LanguageSelectionPopup::CreateLanguageButtons() {
  // The objects and the list that refers to them are emptied together, so UpdateButtonStates never
  // touches a button of an earlier build.
  languageButtonContainer.DestroyChildren();
  languageButtons.clear();
  auto languages = LanguageData::GetAvailableLanguages();
  // All unlisted languages share one position; the stable sort keeps them in the order in which
  // GetAvailableLanguages gave them.
  std::ranges::stable_sort(languages, {}, PreferredPosition);
  for (const LanguageData::Language& language : languages) {
    const auto button =
        engine::Instantiate(languageButtonPrefab, languageButtonContainer).As<engine::Button>();
    button.SetName("language_" + language.code);
    button.Set("caption", language.name);
    // The code is captured by value, since the handler outlives the local list of languages.
    button.OnClick().Add(this, [this, code = language.code] { OnLanguageSelected(code); });
    languageButtons.push_back({button, language.code});
  }
}

void LanguageSelectionPopup::UpdateButtonStates() {
  // This copy is what OnLanguageSelected compares a tap with, so it has to be refreshed after each
  // change of language.
  currentLanguageCode = CurrentLanguage::GetCode();
  for (const auto& [button, code] : languageButtons) button.Set("selected", code == currentLanguageCode);
}

engine::Routine LanguageSelectionPopup::ReloadSceneWithNotification() {
  CreateReloadNotification();
  Hide();
  co_await engine::Seconds(kSecondsBeforeSaving);
  engine::prefs::Save();
  co_await engine::Seconds(kSecondsBeforeRestart);
  GameSceneManager::Instance()->LoadBootStrapScene();
}

// The notice stays until the restart unloads its scene.
void LanguageSelectionPopup::CreateReloadNotification() {
  // Made under the popup's own object and not under popupPanel, which Hide shrinks and
  // deactivates.
  const engine::Object notice = engine::Instantiate(reloadNotification, GetObject());
  notice.Set("message", fmt::format("Applying {}...", CurrentLanguage::GetName()));
  const engine::Widget panel = notice.Property("panel");
  panel.SetScale(0);
  engine::ScaleTo(panel, 1, animationDuration).SetEase(Ease::OutBack);
}
