/*
 * Reports what the player does on the home screen: its buttons, gifts, ratings, the spin wheel,
 * daily login rewards and profile deletion. Gift events depend on the tab and option last recorded
 * in ScreenEvents. Free coins go through the shared coin event, so they carry the balances as
 * well.
 */
#include "ads_analytics/analytics/home_screen_events.h"

#include <algorithm>

#include "ads_analytics/analytics/currency_events.h"
#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/screen_events.h"
#include "base/log.h"

namespace FirebaseUtilsUI::HomeScreenEvents {

using namespace ParamsConstant;

void PlayButtonClickedEvent() {
  base::log::Debug("Play has been clicked");
  // Sent although it has no parameters of its own; the builder adds the time.
  FirebaseHelper::CreateEvent("play_button_clicked_event").Log();
}

void CareerButtonClicked() {
  base::log::Debug("Career button has been clicket");
  FirebaseHelper::CreateEvent("career_button_clicked_event").Log();
}

void GiftPageEvent(GiftTabs giftsValue, std::string_view uid) {
  constexpr int kHomeTab = 0, kGiftsOption = 2;
  constexpr std::array<std::string_view, 3> kActions{"SentGift", "AcceptedGift", "SentBackGift"};
  // Gift actions made from anywhere else are dropped without a log entry.
  if (ScreenEvents::analyticsLandingPageValue != kHomeTab ||
      ScreenEvents::landingPageOptionClicked != kGiftsOption)
    return;
  // An unknown action is sent as a single space, which the builder does not turn into "-".
  FirebaseHelper::CreateEvent("gifts_page_event")
      .AddParam(GIFTS_PARAMS[0], EntryAt(kActions, giftsValue, " "))
      .AddParam(GIFTS_PARAMS[1], uid)
      .Log();
}

void FreeCoinsAdded(std::int64_t amount) {
  FirebaseUtils::CoinChangeEvent(FirebaseUtils::CoinFlow::Credit, "FreeCoins", amount);
}

void AppRateEvent(RateAnswer answer) {
  // The answer goes out as its enumerator's number, so reordering RateAnswer would change what the
  // reports mean.
  FirebaseHelper::CreateEvent("app_rate_event").AddParam(USER_ACTION, answer).Log();
}

void SpinTheWheelIconClicked(int state) {
  FirebaseHelper::CreateEvent("stw_icon_click_event").AddParam(SPIN_BUTTON_STATUS, state).Log();
}

void ClaimRewardButtonClicked(int state, int type, std::string_view name,
                              std::optional<std::span<const CardDetailsContent>> cards) {
  // When cards are given, the name is ignored and each card adds its id, type and value. Card 12
  // of type 1 with value 5 gives "12 1 5, ", the trailing separator included. A present but empty
  // list is sent as "-".
  std::string reward(cards ? "" : name);
  if (cards) {
    for (const auto& card : *cards)
      reward += fmt::format("{} {} {}, ", card.cardId, card.cardType, card.value);
  }
  FirebaseHelper::CreateEvent("spin_claim_button_click_event")
      .AddParam(REWARD_COLLECT_CLICK, state)
      .AddParam(REWARD_TYPE, type)
      .AddParam(REWARD_NAME, reward)
      .Log();
}

void DailyLoginRewardEvent(std::span<const LoginRewardDay> days, int currentIndex) {
  constexpr std::array<std::string_view, 6> rewardList{"", "coins", "gems", "bag", "consumables", "combined"};
  // Only days before the current one are counted, so today is neither missed nor claimed. The
  // clamp keeps a negative or too large index within the span. At index 3 with two of the first
  // three days claimed, the event sends D3, 1 missed and 2 claimed.
  const auto past = days.first(std::clamp<std::ptrdiff_t>(currentIndex, 0, std::ssize(days)));
  const auto claimed = std::ranges::count_if(past, &LoginRewardDay::claimed);
  FirebaseHelper::CreateEvent("daily_login_reward")
      .AddParam(DAY, fmt::format("D{}", currentIndex))
      .AddParam(REWARD_NAME, EntryAt(rewardList, EntryAt(days, currentIndex).rewardType))
      .AddParam(MISSED, std::ssize(past) - claimed)
      .AddParam(CLAIMED, claimed)
      .Log();
}

void L1ProfileDeleteEvent(int action) {
  FirebaseHelper::CreateEvent("L1_profile_delete_event").AddParam(ACTION, action).Log();
}

void L2ProfileDeleteEvent(int action) {
  FirebaseHelper::CreateEvent("L2_profile_delete_event").AddParam(ACTION, action).Log();
}

}  // namespace FirebaseUtilsUI::HomeScreenEvents
