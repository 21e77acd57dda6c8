/*
 * Passes on what an ad earned: to attribution with its currency and ad source, and for full-screen
 * ads to the lifetime total as well.
 */
#include "ads_analytics/ads/admob/ad_mob_revenue.h"

#include "ads_analytics/ads/ad_paid_data_manager.h"
#include "platform/analytics/attribution.h"

void AdMob_Ads::TrackRevenue(const platform::MobileAd& ad, const platform::AdValue& value) {
  platform::Get<platform::Attribution>().TrackAdRevenue({.source = "admob_sdk",
                                                         .revenue = static_cast<float>(value.Amount()),
                                                         .currency = value.currencyCode,
                                                         .network = ad.AdSourceName()});
}

// Banners call TrackRevenue directly, so their earnings stay out of the lifetime total.
void AdMob_Ads::TrackFullScreenRevenue(const platform::MobileAd& ad, const platform::AdValue& value) {
  AdPaidDataManager::UpdateValue(value.Amount());
  TrackRevenue(ad, value);
}
