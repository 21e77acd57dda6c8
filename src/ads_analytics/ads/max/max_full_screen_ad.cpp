/*
 * Keeps an ad loaded for one full-screen MAX format and reports what impressions earn. Load raises
 * isLoading and the loaded or failed event lowers it; a failure also schedules another try after a
 * growing wait, which a success resets. Show and EndShow bracket the time on screen, with a flag
 * here and one in AdManager.
 */
#include "ads_analytics/ads/max/max_full_screen_ad.h"

#include <algorithm>

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/max/max_ad_manager.h"
#include "base/log.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/attribution.h"

void OnAdRevenuePaidEvent(const platform::MaxImpression& impression) {
  // The service defines this event, so it goes around our builder and its additions.
  platform::Get<platform::Analytics>().LogEvent("ad_impression",
                                                {{"ad_platform", "AppLovin"},
                                                 {"ad_source", impression.networkName},
                                                 {"ad_unit_name", impression.adUnitIdentifier},
                                                 {"ad_format", impression.adFormat},
                                                 {"value", impression.revenue},
                                                 {"currency", "USD"}});
  platform::Get<platform::Attribution>().TrackAdRevenue({.source = "applovin_max_sdk",
                                                         .revenue = impression.revenue,
                                                         .currency = "USD",
                                                         .network = impression.networkName,
                                                         .adUnit = impression.adUnitIdentifier,
                                                         .placement = impression.placement});
}

MaxFullScreenAd::MaxFullScreenAd(platform::MaxFullScreenAds& ads, std::string adUnitId,
                                 std::string_view label)
    : ads(ads), adUnitId(std::move(adUnitId)), label(label) {
  // In this body `ads` is the parameter, which hides the member but refers to the same object. The
  // adUnitId parameter has already been moved from.
  ads.loaded.Add(this, &MaxFullScreenAd::OnLoaded);
  ads.loadFailed.Add(this, &MaxFullScreenAd::OnFailedToLoad);
  ads.revenuePaid.Add(this, OnAdRevenuePaidEvent);
}

void MaxFullScreenAd::Load() {
  // IsReady is asked last, so the SDK is not queried for an ad before InitializeOnDemand has
  // agreed.
  if (!MaxAdManager::Instance().InitializeOnDemand() || isLoading || IsReady()) return;
  try {
    ads.Load(adUnitId);
    // Skipped when Load throws, so a later call can try again; no retry is scheduled in that case.
    isLoading = true;
  } catch (const std::exception& error) {
    platform::Get<platform::CrashReports>().RecordException(error);
  }
}

void MaxFullScreenAd::Show() {
  // Marked first: a network may report a failed show before the call returns.
  AdManager::Instance()->IsFullScreenAdShowing = isShowing = true;
  ads.Show(adUnitId);
}

void MaxFullScreenAd::EndShow() {
  // Callers may end a show that never began. Without the test, that would lower AdManager's flag
  // while another format's ad is on the screen.
  if (isShowing) AdManager::Instance()->IsFullScreenAdShowing = isShowing = false;
}

void MaxFullScreenAd::OnLoaded() {
  base::log::Debug("{} ad loaded", label);
  retryAttempt = 0;
  isLoading = false;
}

void MaxFullScreenAd::OnFailedToLoad(std::string_view message) {
  constexpr int kLongestWaitExponent = 6;
  base::log::Info("{} ad failed to load with error: {}", label, message);
  isLoading = false;
  // Counted up before use and capped at 6, so the waits run 2, 4, 8, 16, 32 and 64 seconds, and
  // stay at 64 until a load succeeds.
  retryAttempt = std::min(retryAttempt + 1, kLongestWaitExponent);
  // isLoading is already false during the wait, so another Load may get in first. The retry then
  // stops at Load's own test if that ad is ready or on its way.
  AdUtils::RunAfter(static_cast<float>(1 << retryAttempt), base::WhileAlive(this, &MaxFullScreenAd::Reload));
}
