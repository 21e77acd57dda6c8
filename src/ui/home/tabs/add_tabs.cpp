/*
 * Builds one button for each tab named in the settings and joins it to the action that its owner
 * passes in. SetTabs must run first: it fills the list that SetToggle picks from and starts the
 * routine that adds the analytics. A tap runs the action through the click, whereas SetToggle
 * switches the button on and calls the same action itself.
 */
#include "ui/home/tabs/add_tabs.h"

#include "ads_analytics/analytics/screen_events.h"
#include "base/text.h"
#include "core/records/ui_constants.h"
#include "core/services/atlas_manager.h"
#include "engine/assets/localisation.h"
#include "ui/home/tabs/toggle_aesthetic.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(AddTabs);

namespace {

using Badge = ToggleAesthetic::Badge;

struct TabLook {
  std::string_view name, background, uncheckedIcon, checkedIcon;
  Badge badge = Badge::None;
};

// The order is that of the actions given to SetTabs and of UIConstants::bottomTabLocaliseKey,
// since one index reads all three. Moving a row means moving its partners too.
constexpr std::array<TabLook, 5> kTabs{{
    {"Home", "left_bottom_button", "1_unselected_home", "1_selection_home"},
    {"Customise", "middle_bottom_button", "2_unselected_customise", "2_selection_customise", Badge::NewItems},
    {"Friends", "middle_bottom_button", "3_unselected_friends", "3_selection_friends", Badge::FriendRequests},
    {"Leaderboard", "middle_bottom_button", "4_unselected_leaderboard", "4_selection_leaderboard"},
    {"Shop", "right_bottom_button", "5_unselected_shop", "5_selection_shop"},
}};

std::string TitleOf(std::size_t index) {
  // The leaderboard's own name is too long for a button.
  if (kTabs[index].name == "Leaderboard")
    return engine::LocaliseUpper(LanguageUtils::GetLocaleString("RANKING"));
  return LanguageUtils::GetLocaleString(UIConstants::bottomTabLocaliseKey[index]);
}

}  // namespace

void AddTabs::SetTabs(const Actions& actions) {
  std::vector<std::string> tabList = tabNames.bottomDefaultTabs;
  tabList.insert(tabList.end(), tabNames.bottomEventTabs.begin(), tabNames.bottomEventTabs.end());
  // The outer loop makes the buttons in the order of kTabs, whatever the order of the names. A
  // name that matches no row is passed over, and one listed twice gets two buttons.
  for (std::size_t index = 0; index < kTabs.size(); ++index) {
    for (const std::string& name : tabList) {
      if (name == kTabs[index].name) MakeToggle(actions[index], index);
    }
  }
  StartRoutine(AddEvent());
}

void AddTabs::SetToggle(std::size_t index) {
  // The index is a place among the buttons that were made. With Customise left out of the names, 1
  // is Friends. A place beyond the end, or a call before SetTabs, throws std::out_of_range.
  const Entry& entry = toggleList.at(index);
  entry.toggle.SetOn(true);
  entry.action();
}

void AddTabs::MakeToggle(const std::function<void()>& action, std::size_t index) {
  const TabLook& look = kTabs[index];
  const auto toggle = engine::Instantiate(tabPrototype, GetObject()).As<engine::Toggle>();
  toggle.SetName(fmt::format("tab{}", look.name));
  toggle.Get<ToggleAesthetic>()->Init(
      AtlasManager::GetHomeSprite(look.background), AtlasManager::GetHomeSprite(look.uncheckedIcon),
      AtlasManager::GetHomeSprite(look.checkedIcon), TitleOf(index), look.badge);
  // Also when it is on already: the Home button stays on over the tier screen, and leads back from it.
  toggle.OnClick().Add(this, action);
  toggleList.push_back({toggle, action});
}

engine::Routine AddTabs::AddEvent() {
  // The tab that the scene opens on is not the player's choice.
  co_await engine::NextFrame();
  for (int place = 0; const Entry& entry : toggleList) {
    entry.toggle.OnChange().Add(this, [toggle = entry.toggle, place] {
      // A change is also raised for the button that goes off, and only the one that comes on is
      // reported.
      if (toggle.IsOn()) FirebaseUtilsUI::ScreenEvents::BottomOptionsTabEvent(place);
    });
    ++place;
  }
}
