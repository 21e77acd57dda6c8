#pragma once

// Adds up what the player's full-screen AdMob ads have earned on this device, and reports each milestone
// once.
namespace AdMob_Ads::AdPaidDataManager {

void UpdateValue(double valueInDollars);

}  // namespace AdMob_Ads::AdPaidDataManager
