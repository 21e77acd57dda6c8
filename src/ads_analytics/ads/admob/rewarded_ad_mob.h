#pragma once

#include <memory>

#include "ads_analytics/ads/ad_calls.h"
#include "base/ref.h"
#include "platform/ads/mobile_ads.h"

namespace AdMob_Ads {

// Rewarded ads on AdMob. A failed load is tried again only when an ad is next asked for.
class RewardedAdMob final : public base::Tracked, public IRewardedAdCalls {
 public:
  void LoadRewardedAd() override;
  void ShowRewardedAd(std::function<void()> onUserEarnedReward) override;
  bool IsRewardedAdLoaded() override { return rewardedAd && rewardedAd->CanShowAd(); }

  bool IsShowing() const { return isShowing; }
  void Destroy();

 private:
  void OnLoaded(std::unique_ptr<platform::FullScreenAd> ad, std::string_view error);
  void RegisterEventHandler(platform::FullScreenAd& ad);
  void DestroyRewardedAdAndLoad();

  std::unique_ptr<platform::FullScreenAd> rewardedAd;
  std::function<void()> rewardAction;
  bool isShowing = false;
};

}  // namespace AdMob_Ads
