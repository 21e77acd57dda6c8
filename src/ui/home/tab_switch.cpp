/*
 * Moves the home scene between its tabs. A Show method notes the wanted tab through Request, which
 * also tells whether it is already open; Open then swaps the screen and calls SetTab to match the
 * figures, camera, background and analytics. `tab` is the tab last asked for and `currentTab` the
 * one last opened, so the two can differ while an interstitial is showing. The back key comes in
 * through OnEscape and acts on `tab`.
 */
#include "ui/home/tab_switch.h"

#include <algorithm>

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/screen_events.h"
#include "ads_analytics/remote_config/misc_interstitial_transtions.h"
#include "base/log.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/asset_keys/tabs_switch_assets.h"
#include "core/records/protocol/network_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "economy/rewards/reward_popup.h"
#include "engine/application.h"
#include "net/requests/request_handler_manager.h"
#include "ui/home/home_set.h"
#include "ui/home/prompts/quit_game_panel.h"
#include "ui/home/prompts/rate_app_service.h"
#include "ui/home/tabs/screen_transition_manager.h"
#include "ui/home/top_bar/top_panel.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/notification_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(TabSwitch);

namespace {

// From this many matches on, a player who comes back from one is taken straight to the tiers.
constexpr int kMatchesOfARegular = 5;

struct TabFacts {
  Tabs tab;
  std::string_view analyticsScreen;
  int landingPage;
  bool showsStriker;
};

constexpr TabFacts kTabFacts[] = {
    {Tabs::HOME, "Home", 0, true},        {Tabs::CUSTOMISE, "Customise", 1, true},
    {Tabs::FRIENDS, "Friends", 2, false}, {Tabs::SHOP, "Shop", 3, false},
    {Tabs::TIER, "Tier", 0, false},       {Tabs::LEADER_BOARD, "Leaderboard", 4, false},
};

bool CameFromAMatch() {
  using enum GameSceneManager::Scenes;
  const auto& scenes = GameSceneManager::Instance();
  return scenes && (scenes->PreviousScene == GAME_END || scenes->PreviousScene == MATCH_MAKING);
}

bool MayAskForARating() {
  const auto rating = PlayServices::RateAppService::Instance();
  return rating && rating->CanShowPopUp();
}

void OfferRating() {
  if (!MayAskForARating()) return;
  // Asked again when its turn comes: every visit home queues one, and a prompt that waited behind a popup
  // which led elsewhere would follow the one answered since.
  NotificationManager::SchedulePopup({[]() -> engine::Object {
                                        if (!MayAskForARating()) return {};
                                        return UI::DependencyManager::instance->OpenPopup(
                                            Prefabs::RateAppPopup, true);
                                      },
                                      NotificationPriority::P2});
}

}  // namespace

void TabSwitch::OnCreate() {
  // The first instance stays; a later one removes itself before it touches the figures.
  if (Instance) return Remove();
  Instance = this;
  home->SetKeeper(false);
}

void TabSwitch::OnStart() {
  aTabs->SetTabs({[this] { ShowHome(); }, [this] { ShowCustomise(); }, [this] { ShowFriends(); },
                  [this] { ShowLeaderboard(); }, [this] { ShowShop(); }});
  SetHomeToggle();
  ListenForBackKey();
  // With 5 matches played in all, a return from a match leads to the tiers; with 4 the player
  // stays on home.
  if (CameFromAMatch() && LandsOnTiersAfterAMatch()) {
    StartRoutine(LoadTierFrom());
  }
  OfferRating();
}

void TabSwitch::ListenForBackKey() {
  if (const auto popups = UI::DependencyManager::instance) {
    popups->backButtonListener->backButtonPressed.Add(this, &TabSwitch::OnEscape);
  }
}

// Takes back what ListenForBackKey added, so the listener does not call a disabled TabSwitch. The
// popup manager may already be gone when the scene closes.
void TabSwitch::OnDisable() {
  if (const auto popups = UI::DependencyManager::instance) {
    popups->backButtonListener->backButtonPressed.Remove(this, &TabSwitch::OnEscape);
  }
}

bool TabSwitch::LandsOnTiersAfterAMatch() {
  return DataManager::UIData::playerDetails.totalMatchPlayed >= kMatchesOfARegular;
}

engine::Routine TabSwitch::LoadTierFrom() {
  // Waits out the current frame, so the tiers open after whatever OnStart sets up in it and not
  // underneath it.
  co_await engine::EndOfFrame();
  co_await engine::NextFrame();
  ShowTierScreen();
}

void TabSwitch::ShowHome() {
  if (!Request(Tabs::HOME)) return;
  Open(Tabs::HOME, [] { RequestHandlerManager::SendRequest(NetworkConstants::GET_NOTIFICATIONS); });
}

void TabSwitch::ShowCustomise() {
  // The hub's own pages hide the tab bar, and come back through here.
  if (!Request(Tabs::CUSTOMISE) && home->bottomPanel.IsActive()) return;
  // Reached for a repeat too when the tab bar is hidden: with CUSTOMISE already open, Request
  // answers false, yet the bars still have to be brought back.
  AfterInterstitial(MiscInterstitialTranstions::CUSTOMISE, [this] {
    ShowBars();
    Open(Tabs::CUSTOMISE);
  });
}

void TabSwitch::ShowFriends() {
  if (Request(Tabs::FRIENDS)) Open(Tabs::FRIENDS);
}

void TabSwitch::ShowLeaderboard() {
  if (!Request(Tabs::LEADER_BOARD)) return;
  AfterInterstitial(MiscInterstitialTranstions::LEADER_BOARD, [this] {
    Open(Tabs::LEADER_BOARD, [] { RequestHandlerManager::SendRequest(NetworkConstants::GET_NOTIFICATIONS); });
  });
}

void TabSwitch::ShowShop() {
  if (Request(Tabs::SHOP)) Open(Tabs::SHOP);
}

void TabSwitch::ShowTierScreen() {
  if (Request(Tabs::TIER)) Open(Tabs::TIER);
}

void TabSwitch::AfterInterstitial(std::string_view transitionName, std::function<void()> action) {
  const auto& ads = AdManager::Instance();
  if (!ads) return action();
  // The action captures this and may run long after the call, so WhileAlive ties it to the life of
  // this object. Without an ad manager it has already run at once, above.
  ads->GetInterstitial().ShowInterstitialAd(base::WhileAlive(this, std::move(action)),
                                            InterstitialAdTransition::OTHER_MISC_TRANSITIONS, transitionName);
}

// Notes the wanted tab even when it answers false. currentTab is left to Open, since a tab behind
// an interstitial has been asked for but is not yet on screen.
bool TabSwitch::Request(Tabs wanted) {
  tab = wanted;
  return currentTab != wanted;
}

void TabSwitch::Open(Tabs opened, const std::function<void()>& afterSetUp) {
  home->screenTransitionManager->SetScreen(opened, home->currentPanel);
  currentTab = opened;
  SetTab(opened);
  // Runs last, so a request for notifications goes out with the new screen and its tab state in
  // place.
  if (afterSetUp) afterSetUp();
  // The play button, which leads to the tiers, has a sound of its own.
  const bool isSilent = std::exchange(isFirstTimeLoaded, false) || opened == Tabs::TIER;
  // The exchange stands left of the ||, so the first opening clears the flag whichever tab it is.
  // The other way round, a first opening of the tiers would leave it set and silence the next tab
  // as well.
  if (!isSilent) Sound::Play(AudioConstants::NAVIGATION);
}

void TabSwitch::SetTab(Tabs shown) {
  tab = shown;
  // Has to come before the table lookup: this puts the striker back on show, and the lookup then
  // hides it for tabs such as SHOP.
  home->SetKeeper(false);
  home->cameraManager->SetCameraPosition(tab);
  home->backgroundManager->SetBackground(tab);
  // A tab without a row in the table, such as MY_STYLES, keeps the screen name, landing value and
  // striker state of the tab before it.
  if (const auto facts = std::ranges::find(kTabFacts, tab, &TabFacts::tab); facts != std::end(kTabFacts)) {
    analyticsCurrentScreen = facts->analyticsScreen;
    FirebaseUtilsUI::ScreenEvents::analyticsLandingPageValue = facts->landingPage;
    home->striker.SetActive(facts->showsStriker);
  }
  FirebaseUtilsUI::ScreenEvents::ScreenView(analyticsCurrentScreen);
}

void TabSwitch::ShowBars() {
  home->currentPanel.SetActive(true);
  home->topPanel->GetObject().SetActive(true);
  home->bottomPanel.SetActive(true);
}

// Puts the customise screen back without going through Open: no sound, no screen view event, and
// tab and currentTab stay as they are.
void TabSwitch::SwitchToLastScreen() {
  base::log::Debug("SWITCHING TO LAST SCREEN");
  ShowBars();
  home->SetKeeper(false);
  // The balls and the special shots hide the set behind a picture of their own; the tab shows it again.
  if (home->backgroundManager) home->backgroundManager->SetBackground(Tabs::CUSTOMISE);
  home->screenTransitionManager->SetScreen(Tabs::CUSTOMISE, home->currentPanel);
  // With any other tab noted, the camera stays where it is.
  if (tab == Tabs::HOME || tab == Tabs::CUSTOMISE) home->cameraManager->SetCameraPosition(tab);
}

// Handles one layer for each press, from the front backwards: a feature screen in subPanel deals
// with the key itself, then comes the top popup, and only then the tab. From another tab the key
// leads home, and from home to the quit panel.
void TabSwitch::OnEscape() {
  // Without the dependencies the scene is on its way out.
  if (!home || !home->subPanel.Children().empty()) return;

  const auto popups = UI::DependencyManager::instance;
  if (popups->HasPopup()) {
    // A prize of the wheel is taken by the back key as by its close button, here as over the wheel: a prize
    // won earlier would otherwise go unclaimed, and come up again at every return home.
    if (const engine::Widget top = popups->TopPopup()) {
      const auto prize = top.GetInChildren<RewardPopup>();
      if (prize && prize->Params().PopUpTypeEnum == PopUpType::PopUpTypeEnum::SPIN_WHEEL)
        return prize->ClosePopup();
    }
    popups->ClosePopup();
  } else if (tab == Tabs::HOME) {
    OpenQuitPanel();
  } else if (tab == Tabs::TIER) {
    // The tiers are not among the callbacks given to the tab bar, so home is opened directly here
    // rather than through its toggle.
    ShowHome();
  } else if (tab != Tabs::CUSTOMISE || home->currentPanel.IsActiveInHierarchy()) {
    // Skipped for CUSTOMISE while currentPanel is hidden, when the tab screen is not what the
    // player sees.
    SetHomeToggle();
  }
}

void TabSwitch::OpenQuitPanel() {
  // The template arrives later, so the popup manager is looked up in the callback and not before
  // the load.
  engine::LoadTemplateAsync(this, TabsSwitchAssets::QuitGamePanel, [](const engine::Template& loaded) {
    if (!loaded) return base::log::Error("Unable to load the quit menu panel, reason is a missing template");
    const auto popups = UI::DependencyManager::instance;
    const engine::Object panel = popups->OpenPopup(loaded, false);
    const auto menu = panel.Get<QuitGamePanel>();
    // Captured by value, as the action is kept in the panel and runs after this callback has
    // returned.
    menu->closeAction = [popups, panel] { popups->ClosePopup(panel); };
    menu->quitAction = engine::Quit;
  });
}
