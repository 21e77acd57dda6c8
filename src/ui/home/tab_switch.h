#pragma once

#include <functional>
#include <string_view>

#include "base/clock.h"
#include "engine/behaviour.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/home/tabs/add_tabs.h"
#include "ui/home/tabs/tabs.h"

// Runs the home scene: which tab is on show, what stands behind it, and where the back key leads.
class TabSwitch : public engine::Behaviour {
 public:
  static inline engine::Ref<TabSwitch> Instance;

  // Each does nothing when its tab is on show already.
  void ShowHome();
  void ShowCustomise();
  void ShowFriends();
  void ShowLeaderboard();
  void ShowShop();
  void ShowTierScreen();

  // Sets the models, the camera and the background up for a tab, without loading its screen.
  void SetTab(Tabs shown);
  void SetHomeToggle() { aTabs->SetToggle(0); }
  // Returns to the customisation hub from one of its full-screen pages.
  void SwitchToLastScreen();
  void OnEscape();

  Tabs CurrentTab() const { return currentTab; }

  static bool IsDateInUtcRange(base::TimePoint date, base::TimePoint startUtc, base::TimePoint endUtc) {
    return startUtc <= date && date <= endUtc;
  }
  static int RateNumber(int i) { return i * (i + 5); }

 private:
  void OnCreate() override;
  void OnEnable() override { ListenForBackKey(); }
  void OnStart() override;
  void OnDisable() override;

  void ListenForBackKey();
  void AfterInterstitial(std::string_view transitionName, std::function<void()> action);
  // Notes that a tab is asked for; false when it is on show already.
  bool Request(Tabs wanted);
  // Loads the tab's screen and sets the home up for it; then `afterSetUp`, then the navigation sound.
  void Open(Tabs opened, const std::function<void()>& afterSetUp = {});
  void ShowBars();
  void OpenQuitPanel();
  engine::Routine LoadTierFrom();

 public:
  // Whether home after a match opens on the tiers: for a player who has played five matches or more.
  static bool LandsOnTiersAfterAMatch();

 private:
  engine::Ref<ZureVodorDependencyManager> home = Field("dependencies");
  engine::Ref<AddTabs> aTabs = Field("aTabs");

  // Runs ahead of `currentTab` while an ad stands between the two.
  Tabs tab = Tabs::HOME;
  // Not HOME, or the first ShowHome would pass for a repeat.
  Tabs currentTab = Tabs::FRIENDS;
  bool isFirstTimeLoaded = true;
  std::string_view analyticsCurrentScreen;
};
