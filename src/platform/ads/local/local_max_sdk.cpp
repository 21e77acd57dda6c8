/*
 * Serves the MAX interface from a stock of placeholder ads and turns the stock's callbacks into
 * MAX events. For full-screen ads, Load enters a unit in a set of ready units, Show takes it out
 * and plays a card, and the card's callbacks raise the events from displayed to hidden. The banner
 * works through one view that Create makes, Show puts on the screen and Destroy drops. All three
 * formats share one stock, so its settings and counters apply to them together.
 */
#include "platform/ads/local/local_max_sdk.h"

#include <optional>
#include <set>

#include "base/log.h"
#include "engine/routine.h"

namespace platform {
namespace {

MaxImpression Impression(double revenue, const std::string& adUnitId, std::string format) {
  return {revenue, PlaceholderAds::kSourceName, adUnitId, std::move(format), ""};
}

class FullScreenAds final : public MaxFullScreenAds {
 public:
  FullScreenAds(PlaceholderAds& stock, bool isRewarded) : stock(stock), isRewarded(isRewarded) {}

  void Load(const std::string& adUnitId) override {
    stock.Load([this, adUnitId](std::string_view error) {
      if (!error.empty()) return loadFailed.SafeInvoke(error);
      // A set, so loading a unit twice before showing it still allows only one Show.
      readyUnits.insert(adUnitId);
      loaded.SafeInvoke();
    });
  }

  bool IsReady(const std::string& adUnitId) const override { return readyUnits.contains(adUnitId); }

  void Show(const std::string& adUnitId) override {
    // The ad is spent here, before anything is drawn, so a show that fails also needs a new Load.
    // When nothing was loaded, the failure still goes through the stock's responder, like the
    // other outcomes of a show.
    if (readyUnits.erase(adUnitId) == 0) {
      return stock.showing.Respond([this](bool) { displayFailed.SafeInvoke("No ad is loaded"); });
    }
    const auto onOpened = [this, adUnitId] {
      displayed.SafeInvoke();
      revenuePaid.SafeInvoke(
          Impression(stock.fullScreenRevenue, adUnitId, isRewarded ? "REWARDED" : "INTER"));
    };
    const auto onClosed = [this](bool watchedToEnd) {
      // An interstitial whose countdown ran out reports watchedToEnd too, so the format has to be
      // checked as well. The reward comes before hidden, so a listener that settles up on hidden
      // already knows of it.
      if (isRewarded && watchedToEnd)
        base::log::Guard("A reward", [&] { receivedReward.SafeInvoke("reward", 1); });
      hidden.SafeInvoke();
    };
    stock.ShowFullScreen(isRewarded,
                         {.opened = onOpened,
                          .clicked = [this] { clicked.SafeInvoke(); },
                          .closed = onClosed,
                          .failed = [this](std::string_view message) { displayFailed.SafeInvoke(message); }});
  }

 private:
  PlaceholderAds& stock;
  bool isRewarded;
  std::set<std::string> readyUnits;
};

// The game has one banner unit, so this keeps one banner.
class Banners final : public MaxBanners {
 public:
  explicit Banners(PlaceholderAds& stock) : stock(stock) {}

  void Create(const std::string&) override {
    // A second Create keeps the view, even one on the screen, and only loads again.
    if (!view) view.emplace();
    stock.Load(base::WhileAlive(&*view, [this](std::string_view error) {
      if (error.empty()) return loaded.SafeInvoke();
      // Dropped before the event, so that a handler of loadFailed can call Create at once and get
      // a new view.
      view.reset();
      loadFailed.SafeInvoke(error);
    }));
  }

  // Read only when the banner is put up: a colour set later waits for the next Show.
  void SetBackgroundColor(const std::string&, Color color) override { background = color; }

  void Show(const std::string& adUnitId) override {
    // A repeated Show stops here and so pays for no second impression.
    if (!view || !view->Show(background, [this] { clicked.SafeInvoke(); })) return;
    // The interface promises no events inside the call, hence a delay of zero seconds.
    engine::AfterRealSeconds(&*view, 0, [this, adUnitId] {
      revenuePaid.SafeInvoke(Impression(stock.bannerRevenue, adUnitId, "BANNER"));
    });
  }

  void Destroy(const std::string&) override { view.reset(); }
  float AdaptiveHeight() const override { return PlaceholderAds::kBannerHeight; }

 private:
  PlaceholderAds& stock;
  std::optional<PlaceholderBanner> view;
  Color background;
};

}  // namespace

LocalMaxSdk::LocalMaxSdk()
    : interstitial(std::make_unique<FullScreenAds>(stock, /*isRewarded=*/false)),
      rewarded(std::make_unique<FullScreenAds>(stock, /*isRewarded=*/true)),
      banner(std::make_unique<Banners>(stock)) {}

void LocalMaxSdk::Initialize(const std::string& sdkKey) {
  // Checked first, so a missing key neither counts as a start nor raises initialized.
  if (sdkKey.empty()) throw std::invalid_argument("The SDK key is not set");
  stock.Start([this] { initialized.SafeInvoke(); });
}

}  // namespace platform
