/*
 * Serves the AdMob interface from a stock of placeholder ads. Each successful load makes a new
 * full-screen ad that belongs to the caller, keeps track of its own use and age, and turns the
 * stock's callbacks into its events. A banner view owns its placeholder and reports its impression
 * itself once it is shown. Callbacks are bound to the ad or to its view, because the caller may
 * destroy either before an answer comes.
 */
#include "platform/ads/local/local_mobile_ads.h"

#include <cmath>

#include "base/log.h"
#include "engine/canvas/screen.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace platform {
namespace {

void RecordImpression(const MobileAd& ad, double dollars) {
  ad.impressionRecorded.SafeInvoke();
  // The amount goes out as whole millionths of a dollar: 0.008 becomes 8000 and 0.0002 becomes
  // 200. Rounding keeps a product just under a whole number from losing a unit.
  ad.paid.SafeInvoke({std::llround(dollars * 1'000'000), "USD", "Estimated"});
}

class LocalFullScreenAd final : public base::Tracked, public FullScreenAd {
 public:
  LocalFullScreenAd(PlaceholderAds& stock, bool isRewarded) : stock(stock), isRewarded(isRewarded) {}

  std::string AdSourceName() const override { return PlaceholderAds::kSourceName; }
  // Show does not ask this itself, so callers must ask first.
  bool CanShowAd() const override { return !isUsed && engine::Now() < expiry; }

  void Show() override {
    // Set on the call and not on opening, so an ad that fails to be drawn is used up as well.
    isUsed = true;
    stock.ShowFullScreen(isRewarded, {.opened = base::WhileAlive(this, &LocalFullScreenAd::OnOpened),
                                      .clicked = base::WhileAlive(this, [this] { clicked.SafeInvoke(); }),
                                      .closed = base::WhileAlive(this, &LocalFullScreenAd::OnClosed),
                                      .failed = base::WhileAlive(this, [this](std::string_view message) {
                                        fullScreenContentFailed.SafeInvoke(message);
                                      })});
  }

 private:
  void OnOpened() {
    fullScreenContentOpened.SafeInvoke();
    RecordImpression(*this, stock.fullScreenRevenue);
  }

  void OnClosed(bool watchedToEnd) {
    // A handler of the reward may destroy this ad. The reference is then empty, and the closed
    // event, which would be gone with the ad, is not touched.
    const base::Ref<LocalFullScreenAd> self = this;
    if (isRewarded && watchedToEnd) base::log::Guard("A reward", [&] { userEarnedReward.SafeInvoke(); });
    if (self) fullScreenContentClosed.SafeInvoke();
  }

  PlaceholderAds& stock;
  bool isRewarded;
  bool isUsed = false;
  // Counted from construction, which happens when the load succeeds and not when it is requested.
  base::TimePoint expiry = engine::Now() + std::chrono::hours(1);
};

class LocalBannerView final : public BannerView {
 public:
  explicit LocalBannerView(PlaceholderAds& stock) : stock(stock) {}

  std::string AdSourceName() const override { return PlaceholderAds::kSourceName; }
  float HeightInPixels() const override {
    // The height is defined in canvas units, while callers expect pixels of the screen.
    return engine::CanvasToScreen({0, PlaceholderAds::kBannerHeight}).y;
  }

  void LoadAd() override {
    stock.Load(base::WhileAlive(&view, [this](std::string_view error) {
      error.empty() ? loaded.SafeInvoke() : loadFailed.SafeInvoke(error);
    }));
  }

  void Show() override {
    // Only the Show that really puts the banner up goes on to record an impression.
    if (!view.Show(Color{0, 0, 0}, [this] { clicked.SafeInvoke(); })) return;
    engine::AfterRealSeconds(&view, 0, [this] { RecordImpression(*this, stock.bannerRevenue); });
  }

 private:
  PlaceholderAds& stock;
  PlaceholderBanner view;
};

}  // namespace

void LocalMobileAds::LoadInterstitial(const std::string&, Loaded done) {
  LoadFullScreen(/*isRewarded=*/false, std::move(done));
}

void LocalMobileAds::LoadRewarded(const std::string&, Loaded done) {
  LoadFullScreen(/*isRewarded=*/true, std::move(done));
}

std::unique_ptr<BannerView> LocalMobileAds::CreateBannerView(const std::string&) {
  return std::make_unique<LocalBannerView>(stock);
}

void LocalMobileAds::LoadFullScreen(bool isRewarded, Loaded done) {
  stock.Load([this, isRewarded, done](std::string_view error) {
    done(error.empty() ? std::make_unique<LocalFullScreenAd>(stock, isRewarded) : nullptr, error);
  });
}

}  // namespace platform
