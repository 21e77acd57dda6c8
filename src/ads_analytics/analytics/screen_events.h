#pragma once

#include <string>
#include <string_view>

#include "ads_analytics/analytics/params_constant.h"

// The analytics events of screens and popups, and the record of where the player is.
namespace FirebaseUtilsUI::ScreenEvents {

enum class BottomTabs { HOME, CUSTOMISE, FRIENDS, LEADERBOARD, SHOP };
enum class PopupName { NETWORK_ERROR, PRACTICE_AGAIN };
enum class ButtonClick { CLOSE_BUTTON, LEFT_MOST, RIGHT_MOST };
enum class LoginNameEventType { APP_KILL = -1, CANCEL, USERNAME_SAVE };

inline std::string CurrentScreen = ParamsConstant::Screen::LOADING;
// Set by the tabs: 0 home and tiers, 1 customise, 2 friends, 3 shop, 4 leaderboard.
inline int analyticsLandingPageValue = 0;
// Set by the top panel: 0 when it opened the profile, 2 the gifts.
inline int landingPageOptionClicked = 0;

// An empty name reports the current screen again.
void ScreenView(std::string_view name);
// A popup is a screen of its own until it closes.
void ShowPopupScreen(std::string_view name);
void ClosePopupScreen();

void LandingPageEvent(int optionClickedValue);
// `tabValue` is the tab's place in the bar, as BottomTabs numbers them.
void BottomOptionsTabEvent(int tabValue);
void PopupEvent(PopupName name, ButtonClick buttonClick);
void LoginNameEvent(LoginNameEventType type, std::string_view name);
void ShowInternetPopup();
void MessageTally(int count);

}  // namespace FirebaseUtilsUI::ScreenEvents

// The pause menu of a match.
namespace FirebaseUtilsUI::GamePlayEvents {

enum class GamePause { KEEP_PLAYING, QUIT, CLOSE };

void GamePauseEvent(GamePause value);

}  // namespace FirebaseUtilsUI::GamePlayEvents

// The vote-for-us popup.
namespace FirebaseUtilsUI::Voting {

void ShowVotingPanel();
// 1 when the player votes, 0 when he closes the popup.
void ClickedOnVote(int input);

}  // namespace FirebaseUtilsUI::Voting

// The carousel of tiers.
namespace FirebaseUtilsUI::TierScreenEvents {

// `tier` is the index of the card on which the carousel settled.
void TierSwipeEvent(int tier);

}  // namespace FirebaseUtilsUI::TierScreenEvents
