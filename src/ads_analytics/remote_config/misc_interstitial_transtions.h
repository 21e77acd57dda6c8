#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

// The moments, other than the end of a match, at which an interstitial may show.
namespace MiscInterstitialTranstions {

inline constexpr char LEADER_BOARD[] = "Leader";
inline constexpr char CUSTOMISE[] = "Customise";
inline constexpr char BAG_OPEN[] = "Bag_open";
inline constexpr char SEASON_SPIN[] = "Season_Spin";
inline constexpr char APP_FG_BG_TRANSITION[] = "App_FG_BG_Transition";
inline constexpr std::array<std::string_view, 5> ALL_TRANSITIONS{LEADER_BOARD, CUSTOMISE, BAG_OPEN,
                                                                 SEASON_SPIN, APP_FG_BG_TRANSITION};

// All of them, until the remote configuration says otherwise.
inline std::vector<std::string> VALID_TRANSITIONS(ALL_TRANSITIONS.begin(), ALL_TRANSITIONS.end());

inline bool IsTransitionValid(std::string_view name) {
  return std::ranges::count(VALID_TRANSITIONS, name) > 0;
}

inline void UpdateValidTransitions(std::string_view name, bool status) {
  if (!status) {
    std::erase(VALID_TRANSITIONS, name);
  } else if (!IsTransitionValid(name)) {
    VALID_TRANSITIONS.emplace_back(name);
  }
}

inline void ResetValidTransitions() { VALID_TRANSITIONS.clear(); }

}  // namespace MiscInterstitialTranstions
