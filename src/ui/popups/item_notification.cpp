/*
 * Show resets the toast and starts one routine, which slides it in while it fades to full alpha,
 * waits, slides it out while it fades to nothing, and then calls the exit callback.
 */
#include "ui/popups/item_notification.h"

#include "engine/animation/tween.h"
#include "engine/assets/localisation.h"
#include "engine/canvas/rich_text.h"

REGISTER_BEHAVIOUR(ItemNotification);

namespace {

// The size is that of a canvas about three times as fine; the template scales the label to match.
constexpr char DescriptionTemplate[] =
    "{0}  +{1}\n<color=#FFF175><b><size=44.32><allcaps>{2}</allcaps></size></b></color>";
constexpr float kStayTime = 2;

}  // namespace

void ItemNotification::Show(const ItemNotificationData& data, std::function<void()> onExitCallBack) {
  // The earlier run is stopped before the reset, or it would go on to its exit and call its own
  // callback.
  StopAllRoutines();
  engine::KillTweens(canvasGroup);
  canvasGroup.SetAlpha(0);
  iconImage.SetPicture(data.ItemSprite);
  descriptionText.SetText(fmt::format(DescriptionTemplate, engine::EscapeRichText(data.ItemName),
                                      data.ItemCount,
                                      engine::EscapeRichText(engine::Localise("Item_Received"))));
  StartRoutine(Run(std::move(onExitCallBack)));
}

engine::Routine ItemNotification::Run(std::function<void()> onExitCallBack) {
  // With an Offset of (10, 80) it enters from (-10, -80), rests at zero and leaves towards (0,
  // 80): x counts on the way in only.
  co_await Slide(-Offset, {}, 1);
  co_await engine::RealSeconds(kStayTime);
  co_await Slide({}, {0, Offset.y}, 0);
  onExitCallBack();
}

engine::Routine ItemNotification::Slide(Vec2 from, Vec2 to, float alpha) {
  canvasGroup.SetOffset(from);
  engine::FadeTo(canvasGroup, alpha, TweenTime);
  co_await engine::OffsetTo(canvasGroup, to, TweenTime);
}
