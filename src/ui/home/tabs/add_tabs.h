#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Names the buttons that the tab bar has. Their order is the bar's own.
struct DynamicUISO {
  std::vector<std::string> bottomDefaultTabs{"Home", "Leaderboard", "Customise", "Friends", "Shop"};
  std::vector<std::string> bottomEventTabs;

  RECORD_FIELDS(bottomDefaultTabs, bottomEventTabs)
};

// Builds the tab bar, and runs the action of the button that is chosen.
class AddTabs : public engine::Behaviour {
 public:
  // For Home, Customise, Friends, Leaderboard and Shop.
  using Actions = std::array<std::function<void()>, 5>;

  void SetTabs(const Actions& actions);
  // Chooses the button at this place in the bar, as a tap would.
  void SetToggle(std::size_t index);

 private:
  struct Entry {
    engine::Toggle toggle;
    std::function<void()> action;
  };

  void MakeToggle(const std::function<void()>& action, std::size_t index);
  engine::Routine AddEvent();

  DynamicUISO tabNames = Field("dynamicUISO").Or(DynamicUISO{});
  engine::Template tabPrototype = Field("tabPrototype");
  std::vector<Entry> toggleList;
};
