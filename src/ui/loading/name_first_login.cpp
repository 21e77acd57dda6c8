/*
 * Handles a player's choice of display name. NameFirstLogin wires itself for the loading screen or
 * for home according to the active scene, and both set-ups share the input, the Save button and
 * Save. On the loading screen, saving or closing leads on to UILogin's ZureVodor, while at home
 * both return to the leaderboard. If the terms are not accepted, PrivacyPolicyPopup takes the
 * prompt's place and offers to go on as a guest.
 */
#include "ads_analytics/analytics/leaderboard_events.h"
#include "ads_analytics/analytics/loading_screen_events.h"
#include "ads_analytics/analytics/screen_events.h"
#include "base/text.h"
#include "core/records/colour_pallet.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "net/session/ui_login.h"
#include "progression/leaderboard/leaderboard_manager.h"
#include "ui/animations/ellipses_animation.h"
#include "ui/loading/web_pages.h"

namespace {

namespace LoadingEvents = FirebaseUtilsUI::LoadingScreenEvents;
using FirebaseUtilsUI::ScreenEvents::LoginNameEvent;
using FirebaseUtilsUI::ScreenEvents::LoginNameEventType;

constexpr int kShortestName = 3;
constexpr float kEllipsisStep = 0.25f;
// The names that the server hands out begin like this.
constexpr std::string_view kGuest = "Guest";

void GoOnAsGuest() {
  LoadingEvents::FirstLogin(LoadingEvents::LoginType::GUEST, true);
  LoginNameEvent(LoginNameEventType::CANCEL, kGuest);
  UILogin::Instance()->ZureVodor();
}

}  // namespace

// Asks for a display name: of a new player on the loading screen, and at home of one who is still a guest.
class NameFirstLogin final : public engine::Behaviour {
  void OnStart() override {
    const auto scene = GameSceneManager::Instance()->ActiveScene;
    if (scene == GameSceneManager::Scenes::LOADING) {
      SetUpForLoading();
    } else if (scene == GameSceneManager::Scenes::GAME_START) {
      SetUpForHome();
    } else {
      // In another scene nothing is wired, so the prompt's buttons and input do nothing.
      return;
    }
    input.OnChange().Add(this, &NameFirstLogin::RefreshSaveButton);
    input.OnSubmit().Add(this, &NameFirstLogin::Save);
    saveButton.OnClick().Add(this, &NameFirstLogin::Save);
    // Sets the button's state for the text that is there at the start, before any change is
    // reported.
    RefreshSaveButton();
  }

  void SetUpForLoading() {
    isFirstLogin = true;
    input.Focus();
    DataManager::UIData::playerDetails.isNewPlayer = false;
    closeButton.OnClick().Add(this, [this] {
      // Closing and saving share the answered flag, so only the first of them continues the login.
      if (!std::exchange(answered, true)) GoOnAsGuest();
    });
    privacyButton.OnClick().Add(WebPages::OpenPrivacyPolicy);
    termsButton.OnClick().Add(WebPages::OpenTerms);
    checkToggle.OnChange().Add(this, &NameFirstLogin::OnTermsChanged);
  }

  // Leaves isFirstLogin false, which lets Save skip the question of terms that are hidden here.
  void SetUpForHome() {
    terms.SetActive(false);
    description.SetText(engine::Localise("Add_your_name_to_see_your_rank_in_Leaderboard"));
    closeButton.OnClick().Add(this, [this] {
      BackToLeaderboard();
      // Reports 0 for a prompt closed without a name; Save reports 1.
      FirebaseUtilsUI::LeaderboardEvents::NamePushEvent(0);
    });
  }

  // Asking for the board again also puts the prompt away.
  void BackToLeaderboard() {
    // Without a leaderboard the prompt is still put away.
    if (const auto& board = Leaderboard::LeaderboardManager::Instance) board->RequestLeaderboard();
    GetObject().SetActive(false);
  }

  // As the server will store it.
  std::string Name() const { return std::string(base::Trim(base::WithoutControls(input.GetText()))); }

  void RefreshSaveButton() {
    const std::string name = Name();
    // Counts what is left after trimming: "  Al " has two characters and keeps the button
    // disabled, while "Ann" enables it.
    const bool canSave = base::IsVisible(name) && base::CharacterCount(name) >= kShortestName;
    saveButton.SetInteractable(canSave);
    saveLabel.SetColor(canSave ? UIConstants::ColourPallet::ButtonEnabledText
                               : UIConstants::ColourPallet::ButtonDisabledText);
  }

  void Save() {
    const std::string name = Name();
    // The input's submit event also leads here without passing through the button, so the button's
    // state has to be checked again.
    if (answered || !saveButton.IsInteractable()) return;
    // Case matters and only the beginning counts: "Guest12" and "Guestbook" are refused, "guest12"
    // is not.
    if (name.starts_with(kGuest)) {
      description.SetText(engine::Localise("Please_Choose_a_different_Username"));
      return description.SetColor(refusalColor);
    }
    // Returns before answered is set, so the prompt does not count as answered while the terms are
    // open.
    if (isFirstLogin && !checkToggle.IsOn()) return ShowPrivacyPopup();

    // Set only once every refusal above is past, so that a refused name can be corrected and saved
    // again. From here on, further taps and submits are ignored.
    answered = true;
    DataManager::UIData::playerDetails.userName = name;
    UILogin::Instance()->UpdateName();
    StartRoutine(saving.AnimateText());
    // At home the player is already in the game, so the flow ends with the board and must not
    // reach ZureVodor below.
    if (!isFirstLogin) {
      BackToLeaderboard();
      return FirebaseUtilsUI::LeaderboardEvents::NamePushEvent(1);
    }
    LoginNameEvent(LoginNameEventType::USERNAME_SAVE, name);
    UILogin::Instance()->ZureVodor();
  }

  void OnTermsChanged() {
    // Switching the toggle on needs no answer; switching it off brings up the popup at once.
    if (checkToggle.IsOn()) return;
    ShowPrivacyPopup();
    LoadingEvents::TermsServiceEvent();
  }

  // Reached only in the loading set-up: Save asks for isFirstLogin first, and the toggle's handler
  // is added only there. At home privacyPopup is an empty object.
  void ShowPrivacyPopup() {
    privacyPopup.SetActive(true);
    GetObject().SetActive(false);
  }

  engine::InputField input = Field("input");
  engine::Text description = Field("description");
  Color refusalColor = Field("refusalColor");
  engine::Button closeButton = Field("closeButton");
  engine::Button saveButton = Field("saveButton");
  engine::Text saveLabel = Field("saveLabel");
  engine::Object terms = Field("terms");
  engine::Toggle checkToggle = Field("checkToggle");
  engine::Button privacyButton = Field("privacyButton");
  engine::Button termsButton = Field("termsButton");
  engine::Object privacyPopup = Field("privacyPopup").Or(engine::Object());  // There is none at home.
  // Has to be declared after saveLabel, because members are initialised in the order of their
  // declaration and this one is built from that label.
  EllipsesAnimation saving{saveLabel, engine::Localise("Saving"), kEllipsisStep};
  bool isFirstLogin = false;
  bool answered = false;
};

// For a new player who does not accept the terms: links to them, and a way in under the guest name.
class PrivacyPolicyPopup final : public engine::Behaviour {
  void OnCreate() override {
    privacyButton.OnClick().Add(WebPages::OpenPrivacyPolicy);
    termsButton.OnClick().Add(WebPages::OpenTerms);
    continueButton.OnClick().Add(this, &PrivacyPolicyPopup::Continue);
  }

  void Continue() {
    // Removing the handlers first makes a second tap do nothing, so the guest login is reported
    // and continued once.
    continueButton.OnClick().Clear();
    LoadingEvents::FirstLogin(LoadingEvents::LoginType::GUEST, true);
    UILogin::Instance()->ZureVodor();
    UILogin::Instance()->UpdateName();
    LoginNameEvent(LoginNameEventType::CANCEL, kGuest);
  }

  engine::Button privacyButton = Field("privacyButton");
  engine::Button termsButton = Field("termsButton");
  engine::Button continueButton = Field("continueButton");
};

REGISTER_BEHAVIOUR(NameFirstLogin);
REGISTER_BEHAVIOUR(PrivacyPolicyPopup);
