#pragma once

#include <string_view>

#include "platform/ads/ad_value.h"

// The analytics events of full-screen ads.
namespace FirebaseUtilsUI::AdEvents {

enum class AdStatus { LOADED, OPENED, IMPRESSION, CLICKED, CLOSED, AD_PAID, FAILED_TO_OPEN, USER_REWARDED };

// `content` is the cause of a failure.
void InterstitialAddEvent(AdStatus status, std::string_view content = {});
void RewardedAdEvent(AdStatus status, std::string_view source = {}, std::string_view content = {});

// What an impression paid.
void InterstitialAddEvent(const platform::AdValue& value);
void RewardedAddEvent(const platform::AdValue& value);

std::string_view GetNextScreenAfterAd(std::string_view currentScreen);

}  // namespace FirebaseUtilsUI::AdEvents
