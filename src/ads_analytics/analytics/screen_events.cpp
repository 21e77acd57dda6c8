/*
 * Keeps the name of the screen the player is on, reports it when it changes, and logs clicks,
 * popups and votes. ScreenView sets both CurrentScreen and parentScreen, ShowPopupScreen sets only
 * the first, and ClosePopupScreen copies parentScreen back, so a full screen must be reported
 * before its popups. Several events turn a number into a name through a small table whose order
 * must match the callers' numbering.
 */
#include "ads_analytics/analytics/screen_events.h"

#include "ads_analytics/analytics/firebase_helper.h"
#include "base/log.h"

using namespace ParamsConstant;

namespace FirebaseUtilsUI::ScreenEvents {
namespace {

using Names = std::array<std::string_view, 5>;

// Same order as BottomTabs. It differs from analyticsLandingPageValue, where 3 is the shop and 4
// the leaderboard; here 3 is LEADERBOARD and 4 is SHOP.
constexpr Names kBottomTabNames{"HOME", "CUSTOMISE", "FRIENDS", "LEADERBOARD", "SHOP"};
// By analyticsLandingPageValue, then by option.
constexpr std::array kLandingPageOptions{
    Names{"Profile", "Settings", "Gifts", "WhatsappInvite", "FreeCoins"},
    Names{"Profile", "Settings", "Styles", "Skills", "Balls"},
    Names{"Profile", "Settings", "FacebookButton", "WhatsappInvite"},
    Names{"Profile", "Settings", "BallCard", "CoinsPurchase", "CashPurchase"},
};

// The full screen to which a popup returns.
std::string parentScreen = Screen::LOADING;

void ReportCurrentScreen() {
  FirebaseHelper::CreateEvent(platform::Analytics::kEventScreenView)
      .AddParam(platform::Analytics::kParameterScreenName, CurrentScreen)
      .Log();
}

}  // namespace

void ScreenView(std::string_view name) {
  // With an empty name both strings stay as they are, so while a popup is open the popup is what
  // gets reported again.
  if (!name.empty()) CurrentScreen = parentScreen = name;
  ReportCurrentScreen();
}

void ShowPopupScreen(std::string_view name) {
  CurrentScreen = name;
  base::log::Debug("ParentScreen is: {}", parentScreen);
  ReportCurrentScreen();
}

// Popups do not stack: if a second one opens over the first, closing it returns to the full screen
// and not to the first popup.
void ClosePopupScreen() {
  CurrentScreen = parentScreen;
  ReportCurrentScreen();
}

// The value can be 4 for the leaderboard while the table ends at row 3, hence EntryAt instead of
// plain indexing. Row 1 with option 2 gives "Styles".
void LandingPageEvent(int optionClickedValue) {
  FirebaseHelper::CreateEvent("landing_page_event")
      .AddParam(LANDING_PAGE_PARAMS[1], CurrentScreen)
      .AddParam(OPTION_CLICKED,
                EntryAt(EntryAt(kLandingPageOptions, analyticsLandingPageValue), optionClickedValue))
      .Log();
}

void BottomOptionsTabEvent(int tabValue) {
  const std::string_view name = EntryAt(kBottomTabNames, tabValue);
  if (name.empty()) return;
  FirebaseHelper::CreateEvent("bottom_option_clicked_event").AddParam(BOTTOM_OPTION_NAME, name).Log();
}

void PopupEvent(PopupName name, ButtonClick buttonClick) {
  FirebaseHelper::CreateEvent("popup_event")
      .AddParam(POPUP_NAME, name)
      .AddParam(BUTTON_CLICK, buttonClick)
      .Log();
}

void LoginNameEvent(LoginNameEventType type, std::string_view name) {
  FirebaseHelper::CreateEvent("login_name_event").AddParam(LOGIN_SAVE, type).AddParam(USER_NAME, name).Log();
}

void ShowInternetPopup() {
  base::log::Info("No internet ");
  FirebaseHelper::CreateEvent("no_internet_popup_event").AddParam("no_internet_popup_event", "true").Log();
}

void MessageTally(int count) {
  FirebaseHelper::CreateEvent("login_message_count").AddParam(COUNT, std::to_string(count)).Log();
}

}  // namespace FirebaseUtilsUI::ScreenEvents

void FirebaseUtilsUI::GamePlayEvents::GamePauseEvent(GamePause value) {
  // Indexed by GamePause, so the names must keep its order: QUIT is 1 and gives "QuitGame".
  constexpr std::array<std::string_view, 3> kChoices{"KeepPlaying", "QuitGame", "CloseButton"};
  FirebaseHelper::CreateEvent("game_pause_event").AddParam(OPTION_CLICKED, EntryAt(kChoices, value)).Log();
}

void FirebaseUtilsUI::Voting::ShowVotingPanel() {
  FirebaseHelper::CreateEvent("show_voting").AddParam(SHOWN, 1).Log();
}

void FirebaseUtilsUI::Voting::ClickedOnVote(int input) {
  FirebaseHelper::CreateEvent("voted").AddParam(USER_VOTE_INPUT, input).Log();
}

void FirebaseUtilsUI::TierScreenEvents::TierSwipeEvent(int tier) {
  // Tiers are reported from 1, so the card at index 0 is sent as 1.
  FirebaseHelper::CreateEvent("tier_swipe_event").AddParam(HOVERING_TIER, tier + 1).Log();
}
