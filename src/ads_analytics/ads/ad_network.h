#pragma once

#include "ads_analytics/ads/ad_calls.h"
#include "base/ref.h"

// One of the two ad networks, with its three wrappers. Only one runs at a time: starting either resets the
// other.
class AdNetwork : public base::Tracked {
 public:
  // Does nothing without consent, while it is starting already, or while the other network is busy.
  void Initialize();
  // Makes the first loads, on the next frame.
  void InitializeAds();
  bool IsInitialized() const { return isInitialized; }
  // The same, but when the answer is no, the network is started for the next caller.
  bool InitializeOnDemand();
  // It cannot be reset while it is starting, nor during a rewarded ad, which would cheat the player.
  bool IsBusy() const { return isInitializing || IsRewardedAdShowing(); }

  virtual IBannerAdCalls& GetBannerAd() = 0;
  virtual IInterstitialAdCalls& GetInterstitial() = 0;
  virtual IRewardedAdCalls& GetRewardedAd() = 0;

 protected:
  ~AdNetwork() = default;

  void OnSdkInitialized();

 private:
  virtual AdNetwork& Rival() const = 0;
  // Unless it gives false, OnSdkInitialized follows on a later frame.
  virtual bool StartSdk() = 0;
  // Dropping a wrapper also ends its subscriptions and its pending retry.
  virtual void DropWrappers() = 0;
  virtual bool IsRewardedAdShowing() const = 0;

  void Reset();

  bool isInitialized = false;
  bool isInitializing = false;
};
