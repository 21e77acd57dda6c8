/*
 * Slides a single banner into view, opens the advertised address on request and slides the banner
 * out again. The close button only asks the popup manager to close it; the exit itself, the
 * destruction and the report of the home screen all happen in AnimateClosing.
 */
#include "ads_analytics/promotion/music_player_promotion.h"

#include "ads_analytics/analytics/screen_events.h"
#include "engine/animation/tween.h"
#include "engine/canvas/screen.h"
#include "platform/device/device.h"
#include "platform/settings.h"

REGISTER_BEHAVIOUR(MusicPlayerPromotion);

namespace {

using engine::Ease;

constexpr Vec2 kCardTrail{0, -120};

}  // namespace

void MusicPlayerPromotion::OnCreate() {
  // A second banner removes itself before it connects a button or replaces the instance.
  if (instance) return GetObject().Destroy();
  instance = this;
  closeButton.OnClick().Add(this, &MusicPlayerPromotion::CloseButtonFunction);
  installButton.OnClick().Add(this, &MusicPlayerPromotion::InstallBrellixButton);
  OpenBanner();
}

void MusicPlayerPromotion::OpenBanner() {
  rect.SetOffset(HiddenOffset());
  bgImage.SetOffset(kCardTrail);
  // The banner arrives after 0.5 s and the card at 0.2 + 0.4 = 0.6 s, which makes it trail.
  engine::OffsetTo(rect, {}, 0.5f).SetEase(Ease::OutCubic);
  engine::OffsetTo(bgImage, {}, 0.4f).SetEase(Ease::OutCubic).SetDelay(0.2f);
}

void MusicPlayerPromotion::CloseButtonFunction() { UI::DependencyManager::instance->ClosePopup(GetObject()); }

void MusicPlayerPromotion::AnimateClosing() {
  // The banner may be closed while it is still opening; the old tweens would then pull the same
  // offsets the other way.
  engine::KillTweens(rect);
  engine::KillTweens(bgImage);
  engine::OffsetTo(rect, HiddenOffset(), 1).SetEase(Ease::OutCubic);
  // The shorter tween ends the banner: the object goes after 0.5 s, while the slide is set for 1
  // s.
  engine::OffsetTo(bgImage, kCardTrail, 0.5f).SetEase(Ease::OutCubic).OnComplete(this, [this] {
    GetObject().Destroy();
  });
  FirebaseUtilsUI::ScreenEvents::ScreenView(ParamsConstant::Screen::HOME);
}

void MusicPlayerPromotion::InstallBrellixButton() {
  platform::Get<platform::Device>().OpenUrl(platform::Setting("promoted_app_url"));
}

Vec2 MusicPlayerPromotion::HiddenOffset() const { return {0, -engine::CanvasSize().y}; }
