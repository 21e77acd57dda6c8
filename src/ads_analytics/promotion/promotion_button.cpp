/*
 * Keeps the button hidden during the quiet days, then slides it in and lets a tap open the banner
 * as a popup.
 */
#include "ads_analytics/promotion/promotion_button.h"

#include "ads_analytics/analytics/screen_events.h"
#include "ads_analytics/promotion/date_time_logic.h"
#include "ads_analytics/promotion/music_player_promotion.h"
#include "engine/animation/tween.h"

REGISTER_BEHAVIOUR(PromotionButton);

void PromotionButton::OnStart() {
  constexpr int kQuietDays = 3;
  // Without a stored date this check records today, so the quiet days start now. A hidden button
  // gets no click handler.
  if (!DateTimeLogic::DaysPassedSinceFirstOpened(kQuietDays)) return button.SetActive(false);
  button.SetOffset({startX, 0});
  engine::OffsetTo(button, {}, 0.3f).SetEase(engine::Ease::OutCirc);
  button.OnClick().Add(this, &PromotionButton::PromotionButtonFunction);
}

void PromotionButton::PromotionButtonFunction() {
  // A tap while a banner exists opens no second one, but the screen view is still reported.
  if (!MusicPlayerPromotion::instance) UI::DependencyManager::instance->OpenPopup(promotionPanel, true);
  FirebaseUtilsUI::ScreenEvents::ScreenView(ParamsConstant::Screen::CROSS_PROMOTION);
}
