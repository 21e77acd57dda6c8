/*
 * Reports what happens to interstitial and rewarded ads. Each kind has one event name, shared by
 * its status reports and its paid reports, and the status parameter tells them apart. Screen names
 * are read from ScreenEvents at the moment of the call.
 */
#include "ads_analytics/analytics/ad_events.h"

#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/screen_events.h"

namespace FirebaseUtilsUI::AdEvents {
namespace {

using namespace ParamsConstant;

constexpr char kInterstitialEvent[] = "interstitial_ad_event";
constexpr char kRewardedEvent[] = "rewarded_ad_event";

// The enumerator's position picks the text, so AdStatus and the AD_STATUS table must keep the same
// order.
FirebaseHelper StatusEvent(std::string_view name, AdStatus status) {
  return FirebaseHelper::CreateEvent(name).AddParam(AD_STATUS_PARAM, EntryAt(AD_STATUS, status));
}

// The amount goes out in micros, unconverted, so it has to be read together with the currency
// code.
void LogPaid(std::string_view name, const platform::AdValue& value) {
  StatusEvent(name, AdStatus::AD_PAID)
      .AddParam("precision", value.precision)
      .AddParam("currency_code", value.currencyCode)
      .AddParam(VALUE, value.micros)
      .Log();
}

}  // namespace

void InterstitialAddEvent(AdStatus status, std::string_view content) {
  StatusEvent(kInterstitialEvent, status)
      .AddParam(Screen::CURRENT_SCREEN, ScreenEvents::CurrentScreen)
      .AddParam(Screen::NEXT_SCREEN, GetNextScreenAfterAd(ScreenEvents::CurrentScreen))
      .AddParam(CAUSE_OF_AD_FAILURE, content)
      .Log();
}

// A source or content left at its default is still sent, as "-".
void RewardedAdEvent(AdStatus status, std::string_view source, std::string_view content) {
  StatusEvent(kRewardedEvent, status)
      .AddParam(Screen::CURRENT_SCREEN, ScreenEvents::CurrentScreen)
      .AddParam(AD_SOURCE, source)
      .AddParam(CAUSE_OF_AD_FAILURE, content)
      .Log();
}

void InterstitialAddEvent(const platform::AdValue& value) { LogPaid(kInterstitialEvent, value); }

void RewardedAddEvent(const platform::AdValue& value) { LogPaid(kRewardedEvent, value); }

// The game-end screen is the one case with a known successor. For others the empty result reaches
// the report as "-".
std::string_view GetNextScreenAfterAd(std::string_view currentScreen) {
  return currentScreen == Screen::GAME_END ? Screen::HOME : "";
}

}  // namespace FirebaseUtilsUI::AdEvents
