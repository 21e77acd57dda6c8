#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "platform/ads/ad_value.h"
#include "platform/service.h"

namespace platform {

// What all of AdMob's ads have in common. Destroying one releases it and ends its events.
class MobileAd {
 public:
  virtual ~MobileAd() = default;
  // The name of the source that filled the request.
  virtual std::string AdSourceName() const = 0;

  base::Event<> fullScreenContentOpened;
  base::Event<> impressionRecorded;
  base::Event<const AdValue&> paid;
  base::Event<> clicked;
  base::Event<> fullScreenContentClosed;
};

// A loaded interstitial or rewarded ad. It can be shown once.
class FullScreenAd : public MobileAd {
 public:
  virtual bool CanShowAd() const = 0;
  virtual void Show() = 0;

  base::Event<> userEarnedReward;
  base::Event<std::string_view> fullScreenContentFailed;
};

// A banner across the bottom of the screen. It is hidden until it is shown.
class BannerView : public MobileAd {
 public:
  virtual void LoadAd() = 0;
  virtual void Show() = 0;
  virtual float HeightInPixels() const = 0;

  base::Event<> loaded;
  base::Event<std::string_view> loadFailed;
};

// The AdMob network. It answers on the main thread, and never inside the call.
class MobileAds : public Service {
 public:
  // An ad, or else the reason why there is none.
  using Loaded = std::function<void(std::unique_ptr<FullScreenAd> ad, std::string_view error)>;

  virtual void Initialize(std::function<void()> done) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId, Loaded done) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, Loaded done) = 0;
  virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId) = 0;
};

}  // namespace platform
