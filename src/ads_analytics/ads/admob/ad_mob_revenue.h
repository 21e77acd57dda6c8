#pragma once

#include "platform/ads/mobile_ads.h"

namespace AdMob_Ads {

// Reports what an impression earned to attribution.
void TrackRevenue(const platform::MobileAd& ad, const platform::AdValue& value);
// The same for a full-screen ad, which also counts towards the milestones.
void TrackFullScreenRevenue(const platform::MobileAd& ad, const platform::AdValue& value);

}  // namespace AdMob_Ads
