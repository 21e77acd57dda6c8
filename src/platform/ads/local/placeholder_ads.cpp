/*
 * Plays the placeholder ads. Start, Load and ShowFullScreen count or pass on the request, and a
 * responder settles when and how each is answered. A show that succeeds puts up a card, which
 * suspends the game, counts down and tells its listener what happens until it closes. The banner
 * is a simpler overlay that leaves the game running and is taken down by its owner.
 */
#include "platform/ads/local/placeholder_ads.h"

#include <cmath>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "platform/ads/local/overlay.h"

namespace platform {
namespace {

// The card that stands for a full-screen ad. An interstitial closes itself when its countdown ends; a
// rewarded ad waits for the player, who may leave it early and empty-handed.
class FullScreenAdCard : public engine::Behaviour {
 public:
  void Play(bool rewarded, AdListener heard) {
    isRewarded = rewarded;
    listener = std::move(heard);
    secondsLeft = duration = isRewarded ? rewardedSeconds : interstitialSeconds;
    GetObject().Set("rewarded", isRewarded);
    ShowCountdown();
    closeButton.OnClick().Add(this, &FullScreenAdCard::Close);
    advertButton.OnClick().Add(this, listener.clicked);
    // The game is already still when the listener hears that the ad has opened.
    suspension.Begin();
    listener.opened();
  }

 private:
  void OnUpdate() override {
    // Unscaled, because the suspension has set the game's speed to 0 and a scaled countdown would
    // never move. The clamp makes the end exactly 0, which the comparisons here and in Close rely
    // on.
    secondsLeft = std::max(0.0f, secondsLeft - engine::UnscaledDeltaTime());
    ShowCountdown();
    const bool isOver = secondsLeft == 0;
    if (isOver && !isRewarded) Close();
  }

  // Needs a duration, so Play sets it first. Rounding up keeps the number above 0 until time is
  // really over: with 4.2 of 10 seconds left, it shows 5 and a progress of 0.58.
  void ShowCountdown() {
    GetObject().Set("secondsLeft", static_cast<int>(std::ceil(secondsLeft)));
    GetObject().Set("progress", 1 - secondsLeft / duration);
  }

  // Speed and focus are back before the listener hears of the end. A player who leaves with 3
  // seconds remaining is reported as false, a finished countdown as true.
  void Close() {
    GetObject().SetActive(false);
    GetObject().Destroy();
    suspension.End();
    listener.closed(secondsLeft == 0);
  }

  engine::Button closeButton = Field("closeButton");
  engine::Button advertButton = Field("advertButton");
  float rewardedSeconds = Field("rewardedSeconds");
  float interstitialSeconds = Field("interstitialSeconds");

  AdListener listener;
  GameSuspension suspension;
  bool isRewarded = false;
  float duration = 0;
  float secondsLeft = 0;
};

REGISTER_BEHAVIOUR(FullScreenAdCard);

}  // namespace

void PlaceholderAds::Start(std::function<void()> done) {
  ++starts;
  starting.Respond([done](bool) { done(); });
}

void PlaceholderAds::Load(std::function<void(std::string_view)> done) {
  ++loads;
  loading.Respond([done](bool succeeds) { done(succeeds ? "" : "No fill"); });
}

void PlaceholderAds::ShowFullScreen(bool isRewarded, AdListener listener) {
  showing.Respond([isRewarded, listener](bool succeeds) {
    if (!succeeds) return listener.failed("The ad could not be drawn");
    // Checked when the responder answers and not on the call, since another card may have opened
    // in between.
    if (engine::Find<FullScreenAdCard>()) return listener.failed("Another ad is showing");
    ShowOverlay("Prefabs/Platform/FullScreenAd").Get<FullScreenAdCard>()->Play(isRewarded, listener);
  });
}

bool PlaceholderBanner::Show(Color background, std::function<void()> clicked) {
  // The banner on the screen keeps its first colour and click handler.
  if (view) return false;
  view = ShowOverlay("Prefabs/Platform/BannerAd");
  view.Set("ground", background);
  view.Set("height", PlaceholderAds::kBannerHeight);
  view.As<engine::Button>().OnClick().Add(this, std::move(clicked));
  return true;
}

void PlaceholderBanner::Hide() {
  if (!view) return;
  // At once, because no frame follows when the app is being paused.
  view.SetActive(false);
  // The handle is emptied first, so a second Hide, such as the destructor's, does nothing and Show
  // can start afresh.
  std::exchange(view, {}).Destroy();
}

}  // namespace platform
