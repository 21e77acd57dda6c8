#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "base/clock.h"
#include "base/ref.h"

// The rules and helpers that the ad managers and the wrappers of both networks share.
namespace AdUtils {

// The game is given this long to come back to life after an interstitial, before the player is moved on.
inline constexpr float kResumeSeconds = 0.5f;

// The toast that asks the player to wait for a rewarded ad.
void RewardedAdNotLoadedPopup();

// Such a player gets no banners and no interstitials; rewarded ads are his own choice.
bool IsAdFree();
bool AreBannersAllowed();
bool AreInterstitialsAllowed();
bool HasPlayedEnoughForAds();
// Also true in a developer scene, where there is no scene manager.
bool IsHomeScene();
// The home and result screens.
bool IsBannerScene();
// The transition, if it has a name, is switched on, and the last full-screen ad is long enough ago.
bool IsInterstitialDue(std::string_view transitionName, std::optional<base::TimePoint> lastShown);

void MakeRoomForBanner(float bannerHeightPixels);
void OnEverySceneChange(base::Tracked* owner, std::function<void()> action);

// In real seconds, whatever the scene. With 0, on the next frame.
void RunAfter(float seconds, std::function<void()> action);
// Runs `action`, if there is one, having emptied it first.
void RunOnce(std::function<void()>& action);

template <class Wrapper>
Wrapper& CreateIfMissing(std::unique_ptr<Wrapper>& wrapper) {
  if (!wrapper) wrapper = std::make_unique<Wrapper>();
  return *wrapper;
}

}  // namespace AdUtils
