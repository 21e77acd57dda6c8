#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "base/math.h"
#include "platform/service.h"

namespace platform {

// One paid impression on MAX.
struct MaxImpression {
  double revenue = 0;  // In US dollars.
  std::string networkName;
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string placement;
};

// The events of one ad format. Failures carry their message.
struct MaxAdEvents {
  base::Event<> loaded;
  base::Event<std::string_view> loadFailed;
  base::Event<> displayed;
  base::Event<std::string_view> displayFailed;
  base::Event<> clicked;
  base::Event<const MaxImpression&> revenuePaid;
  base::Event<std::string_view, int> receivedReward;  // Its label and amount.
  base::Event<> hidden;
};

// Interstitial or rewarded ads. The network holds one loaded ad for each unit.
class MaxFullScreenAds : public MaxAdEvents {
 public:
  virtual ~MaxFullScreenAds() = default;
  virtual void Load(const std::string& adUnitId) = 0;
  virtual bool IsReady(const std::string& adUnitId) const = 0;
  virtual void Show(const std::string& adUnitId) = 0;
};

// The banner at the bottom centre of the screen.
class MaxBanners : public MaxAdEvents {
 public:
  virtual ~MaxBanners() = default;
  // Loads it, hidden.
  virtual void Create(const std::string& adUnitId) = 0;
  virtual void SetBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void Show(const std::string& adUnitId) = 0;
  virtual void Destroy(const std::string& adUnitId) = 0;
  // Of a banner as wide as the screen, in density-independent points.
  virtual float AdaptiveHeight() const = 0;
};

// The MAX mediation network. It answers through events, on the main thread and never inside the call.
class MaxSdk : public Service {
 public:
  virtual void Initialize(const std::string& sdkKey) = 0;

  virtual MaxFullScreenAds& Interstitial() = 0;
  virtual MaxFullScreenAds& Rewarded() = 0;
  virtual MaxBanners& Banner() = 0;

  base::Event<> initialized;
};

}  // namespace platform
