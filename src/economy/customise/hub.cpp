/*
 * Drives the Customise tab and the way into and out of its pages. Showing the tab takes a fresh
 * snapshot of the profile, and the body arrows then write each choice both to the profile and to
 * the change records measured against that snapshot. Opening a page swaps the home panels for a
 * screen in the sub panel; the page's back control sends the changes, returns to the last screen
 * and destroys the page. Hiding the tab sends the same request.
 */
#include "ads_analytics/analytics/customise_events.h"
#include "ads_analytics/analytics/screen_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "economy/customise/cards.h"
#include "economy/outfit/character_modifier.h"
#include "engine/assets/picture.h"
#include "net/requests/request_handler_manager.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/home/home_set.h"
#include "ui/home/tab_switch.h"
#include "ui/home/tabs/screen_transition_manager.h"
#include "ui/home/top_bar/top_panel.h"
#include "ui/popups/back_button_listener.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

namespace {

namespace UIData = DataManager::UIData;
using UIConstants::CustomScreens;

// Gives an empty reference when the figure is missing, so callers test the result before using it.
engine::Ref<CharacterModifier> FigureOf(const engine::Object& figure) {
  return figure ? figure.GetInChildren<CharacterModifier>() : engine::Ref<CharacterModifier>();
}

void ShowCount(const engine::Object& badge, std::size_t count) {
  badge.SetActive(count > 0);
  if (count > 0) badge.Set("caption", std::to_string(count));
}

// The Customise tab: the equipped ball, the styles and the special shots lead to their pages.
class CustomisationManager : public engine::Behaviour {
  void OnEnable() override {
    // The body carousel records against this.
    UIData::customisationReader.SetDetails();
    SetNotify();
    skillsManager->GenerateCards();
    // This runs every time the tab is shown, so the previous card is removed first; otherwise
    // cards would pile up in the slot.
    ballCardSlot.DestroyChildren();
    displayBallCard = engine::Instantiate<BallCard>(Prefabs::myBallCard, ballCardSlot);
    displayBallCard->GetObject().SetName("displayBallCard");
    displayBallCard->GetObject().As<engine::Widget>().SetLocalPosition({});
    displayBallCard->SetCardPopup(UIData::playerDetails.ballDetails.selectedBall, false);
    SetButtonTShirtImage();
    // Has to follow the creation of the ball card, because it sets that card's tap.
    SetButtonActions();
  }

  // Leaving the tab, for another or for one of its pages, sends a body chosen here.
  void OnDisable() override { RequestHandlerManager::SendRequest(NetworkConstants::UPDATE_USER_DETAILS); }

  void SetNotify() {
    ShowCount(ballsNotifyButton, static_cast<std::size_t>(UIData::GetUpdateBallsCount()));
    ShowCount(stylesNotifyButton, UIData::playerDetails.unexploredAssetList.size());
  }

  // The picture comes from the male striker's record, even while a female body is selected.
  void SetButtonTShirtImage() {
    // The template's shirt stays when this build has no picture for the one worn.
    if (const auto shirt = engine::Picture::Load(std::string(NonRetina::outfitsFolder) + "104/" +
                                                 UIData::playerDetails.maleStriker.shirt.selectedId))
      myStylesImage.SetPicture(shirt);
  }

  void SetButtonActions() {
    myStylesButton.OnClick().AddSingleEvent(this, &CustomisationManager::ShowSubStyles);
    consumablesButton.OnClick().AddSingleEvent(this, &CustomisationManager::ShowConsumables);
    displayBallCard->CardButtonClick([] { ShowSubSkills(); });
  }

  void ShowSubStyles() { SwitchToCustomisationSubScreens(CustomScreens::MY_STYLES); }
  // Static, so the ball card's tap handler captures nothing and does not depend on this object.
  static void ShowSubSkills() {
    Sound::Play(AudioConstants::NAVIGATION);
    SwitchToCustomisationSubScreens(CustomScreens::MY_ATTRIBUTES);
  }
  void ShowConsumables() {
    Sound::Play(AudioConstants::NAVIGATION);
    SwitchToCustomisationSubScreens(CustomScreens::CONSUMABLES);
  }

 public:
  // Does nothing without a home screen. The styles page keeps the figures, hides the top panel and
  // moves the camera to them; the other pages hide both figures and show the top panel.
  static void SwitchToCustomisationSubScreens(CustomScreens screen) {
    const auto home = ZureVodorDependencyManager::Instance;
    if (!home) return;
    home->bottomPanel.SetActive(false);
    home->currentPanel.SetActive(false);
    home->backgroundManager->SetBackground(Tabs::MY_STYLES);
    Tabs tab = Tabs::MY_STYLES;
    if (screen == CustomScreens::MY_STYLES) {
      home->topPanel->GetObject().SetActive(false);
      home->cameraManager->SetCameraPosition(Tabs::MY_STYLES);
    } else {
      home->striker.SetActive(false);
      home->keeper.SetActive(false);
      // Every screen other than the two tested here opens the consumables page, so a new
      // CustomScreens value needs its own case.
      tab = screen == CustomScreens::MY_ATTRIBUTES ? Tabs::MY_ATTRIBUTES : Tabs::CONSUMABLES;
      // Replaces the styles background set above; the attributes and consumables pages share this
      // one.
      home->backgroundManager->SetBackground(Tabs::MY_ATTRIBUTES);
      home->topPanel->GetObject().SetActive(true);
    }
    home->screenTransitionManager->SetScreen(tab, home->subPanel);
    // The reported number is the enum value plus two, so a screen with value 1 is sent as 3.
    // Reordering CustomScreens would change what is reported.
    FirebaseUtilsUI::ScreenEvents::LandingPageEvent(static_cast<int>(screen) + 2);
  }

 private:
  engine::Object ballCardSlot = Field("ballCardSlot");
  engine::Object ballsNotifyButton = Field("ballsNotifyButton");
  engine::Button myStylesButton = Field("myStylesButton");
  engine::Image myStylesImage = Field("myStylesImage");
  engine::Object stylesNotifyButton = Field("stylesNotifyButton");
  engine::Button consumablesButton = Field("consumablesButton");
  engine::Ref<MySkillsManager> skillsManager = Field("skillsManager");
  // Empty until the tab is first shown, and replaced each time it is shown again.
  engine::Ref<BallCard> displayBallCard;
};

// Two arrows that step through the owned bodies and dress both home figures at once.
class ModelSelector : public engine::Behaviour {
  // Builds one list, male bodies first and then female ones, and starts the cursor on the body
  // worn. The list is copied once, so a body gained later is missing until the selector is created
  // again.
  void OnCreate() override {
    const UserDetails& player = UIData::playerDetails;
    enabledModelsID = player.maleStriker.model.enabledIds;
    std::ranges::copy(player.femaleStriker.model.enabledIds, std::back_inserter(enabledModelsID));
    if (const auto home = ZureVodorDependencyManager::Instance) {
      strikerModifier = FigureOf(home->striker);
      keeperModifier = FigureOf(home->keeper);
    }
    const std::string& worn =
        (player.selectedKitType != 0 ? player.femaleStriker : player.maleStriker).model.selectedId;
    const auto found = std::ranges::find(enabledModelsID, worn);
    // A worn body that is not in the list starts the cursor at the first entry. With an empty list
    // the cursor is 0 too, which is why each use of it checks for emptiness.
    cursor = found == enabledModelsID.end() ? 0 : static_cast<std::size_t>(found - enabledModelsID.begin());
    leftArrowButton.OnClick().Add(this, [this] { Step(-1); });
    rightArrowButton.OnClick().Add(this, [this] { Step(1); });
    if (!enabledModelsID.empty()) FirebaseUtilsUI::CustomiseEvents::SetPreviousSkin(enabledModelsID[cursor]);
  }

  void Step(int by) {
    if (enabledModelsID.empty()) return;
    const auto count = static_cast<int>(enabledModelsID.size());
    // Wraps at both ends. With three bodies, stepping left from 0 gives (-1 % 3 + 3) % 3 = 2, and
    // stepping right from 2 gives 0. The added count is needed because % keeps the minus sign, and
    // the cast to int because the cursor is unsigned.
    cursor = static_cast<std::size_t>(((static_cast<int>(cursor) + by) % count + count) % count);
    SetModel(enabledModelsID[cursor]);
    FirebaseUtilsUI::CustomiseEvents::SkinUpdate(enabledModelsID[cursor]);
  }

  // Switches the model on both figures, then records the choice and updates the profile, and only
  // then redresses the figures, so that they are dressed from the new selection and not the old
  // one.
  void SetModel(const std::string& id) {
    UserDetails& player = UIData::playerDetails;
    const auto& female = player.femaleStriker.model.enabledIds;
    // Membership of the female list decides the sex; an id found in neither list is treated as
    // male.
    const bool isFemale = std::ranges::find(female, id) != female.end();
    for (const auto& figure : {strikerModifier, keeperModifier}) {
      if (figure) figure->UpdateModel(isFemale ? ModelState::FEMALE : ModelState::MALE);
    }
    // Changes are kept per costume, so passing over a female body and ending on a male one leaves
    // an entry for both.
    UIData::customisationReader.UpdateCostume(
        id, isFemale ? CostumeType::FEMALE_STRIKER : CostumeType::MALE_STRIKER);
    // OnCreate reads this value back to pick the record of the worn body: 0 for male, anything
    // else for female.
    player.selectedKitType = isFemale ? 1 : 0;
    (isFemale ? player.femaleStriker : player.maleStriker).model.selectedId = id;
    // The leaving request sends the new body only with this set.
    UIData::hasCostumeChanged = true;
    // The new body wears the rest of its own record.
    for (const auto& figure : {strikerModifier, keeperModifier}) {
      if (figure) figure->SetPlayerMaterial();
    }
  }

  engine::Button leftArrowButton = Field("leftArrowButton");
  engine::Button rightArrowButton = Field("rightArrowButton");
  // Both modifiers stay empty when there is no home screen or a figure is missing, hence the check
  // before each use.
  engine::Ref<CharacterModifier> strikerModifier;
  engine::Ref<CharacterModifier> keeperModifier;
  std::vector<std::string> enabledModelsID;
  // An index into enabledModelsID, meaningful only while that list is not empty.
  std::size_t cursor = 0;
};

// The back control of every customise page: it tells the server what changed and returns to the tab.
class CustomiseTopPanel : public engine::Behaviour {
  void OnCreate() override { backButton.OnClick().Add(this, &CustomiseTopPanel::SubPanelBackButtonPressed); }
  // The back key's event belongs to a shared listener, so the handler is attached only while this
  // panel is enabled and taken off again in OnDisable.
  void OnEnable() override {
    if (const auto popups = UI::DependencyManager::instance) {
      popups->backButtonListener->backButtonPressed.Add(this, &CustomiseTopPanel::OnBackKey);
    }
  }
  void OnDisable() override {
    if (const auto popups = UI::DependencyManager::instance) {
      popups->backButtonListener->backButtonPressed.Remove(this, &CustomiseTopPanel::OnBackKey);
    }
  }

  // An open popup takes the key press first; the page is left only when no popup is open.
  void OnBackKey() {
    const auto popups = UI::DependencyManager::instance;
    if (popups && popups->HasPopup()) return popups->ClosePopup();
    SubPanelBackButtonPressed();
  }

  void SubPanelBackButtonPressed() {
    // The button and the back key both end here. The flag lets only the first press through, so
    // the request and the screen switch cannot happen twice.
    if (leaving) return;
    leaving = true;
    // Goes out before the switch back, because showing the tab again calls SetDetails, which
    // clears the recorded changes.
    RequestHandlerManager::SendRequest(NetworkConstants::UPDATE_USER_DETAILS);
    if (const auto tabs = TabSwitch::Instance) tabs->SwitchToLastScreen();
    if (const auto home = ZureVodorDependencyManager::Instance) home->UpdateBall();
    Sound::Play(AudioConstants::BACK);
    page.Destroy();
  }

  engine::Button backButton = Field("backButton");
  engine::Object page = Field("page");
  // Never reset, since the page is destroyed once it is set.
  bool leaving = false;
};

}  // namespace

REGISTER_BEHAVIOUR(CustomisationManager);
REGISTER_BEHAVIOUR(ModelSelector);
REGISTER_BEHAVIOUR(CustomiseTopPanel);
