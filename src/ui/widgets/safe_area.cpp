#include "ui/widgets/safe_area.h"

#include "ads_analytics/ads/ad_utils.h"
#include "core/scenes/game_scene_manager.h"
#include "engine/canvas/screen.h"
#include "engine/preferences.h"

REGISTER_BEHAVIOUR(SafeArea);

namespace {

// The share of the screen's height that the last banner took.
constexpr char kBannerShareKey[] = "banner_height_share";
// About the height of a phone's adaptive banner, in canvas points, until a banner has been seen.
constexpr float kFirstGuessPoints = 56;
constexpr float kGap = 0.01f;

bool IsHome() { return GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_START); }

}  // namespace

void SafeArea::OnEnable() {
  if (!IsHome() || !AdUtils::AreBannersAllowed()) return;
  Reserve(engine::prefs::GetFloat(kBannerShareKey, kFirstGuessPoints / engine::CanvasSize().y));
}

void SafeArea::SetTransform(float bannerHeightPixels) {
  const bool makesRoom = bannerHeightPixels > 0 && IsHome();
  const float share = makesRoom ? bannerHeightPixels / engine::ScreenSize().y : 0;
  if (makesRoom && share != engine::prefs::GetFloat(kBannerShareKey))
    engine::prefs::SetFloat(kBannerShareKey, share);
  Reserve(share);
}

void SafeArea::Reserve(float shareOfScreen) {
  const float share = shareOfScreen > 0 ? shareOfScreen + kGap : 0;
  GetObject().Set("reservedBelow", share * engine::CanvasSize().y);
}
