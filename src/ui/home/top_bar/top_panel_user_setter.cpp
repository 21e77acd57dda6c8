/*
 * Writes the level, the XP ring and the picture, either at once through SetUserDetails or with an
 * animated ring through UpdateUserLevelXP. Each of the two routines has its own task, which is
 * stopped before it is started again, so two never write to the same image.
 */
#include "ui/home/top_bar/top_panel_user_setter.h"

#include "core/session/data_manager.h"
#include "ui/animations/progress.h"

REGISTER_BEHAVIOUR(TopPanelUserSetter);

namespace {

constexpr float kFillSeconds = 1;
constexpr float kPauseAtNewLevel = 0.5f;
constexpr float kFirstPicturePoll = 1;
constexpr float kLaterPicturePoll = 5;

}  // namespace

void TopPanelUserSetter::SetUserDetails(int level, float fillPercentage) {
  levelField.SetText(std::to_string(level));
  fillImage.SetFillAmount(fillPercentage / 100);
  UpdateUserImageSpriteAndName();
}

void TopPanelUserSetter::UpdateUserLevelXP(int level, float fillAmount) {
  filling.Stop();
  // XP comes in percent and the ring takes a fraction: 65 becomes 0.65. The start is whatever the
  // ring shows now, even partway through a stopped fill.
  filling = StartRoutine(LerpFill(fillImage.FillAmount(), fillAmount / 100, level));
}

void TopPanelUserSetter::UpdateUserImageSpriteAndName() {
  pictureWait.Stop();
  pictureWait = StartRoutine(SetUserImage());
}

engine::Routine TopPanelUserSetter::SetUserImage() {
  // A picture that is there already is set without a wait. Otherwise the first look comes after
  // one second and later ones every five, for as long as it takes.
  for (float wait = kFirstPicturePoll; !DataManager::UIData::playerProfile; wait = kLaterPicturePoll) {
    co_await engine::Seconds(wait);
  }
  userImage.SetPicture(DataManager::UIData::playerProfile);
}

engine::Routine TopPanelUserSetter::LerpFill(float previousFill, float currentFill, int newLevel) {
  // A target below the present fill is taken as a gained level. From 0.8 to 0.3 the ring fills up
  // in 0.5 s, rests 0.5 s, shows the new level, rests another 0.5 s, then fills from 0 to 0.3 in 1
  // s.
  if (previousFill > currentFill) {
    co_await Fill(previousFill, 1, kFillSeconds / 2);
    co_await engine::Seconds(kFillSeconds / 2);
    levelField.SetText(std::to_string(newLevel));
    co_await engine::Seconds(kPauseAtNewLevel);
    previousFill = 0;
  }
  co_await Fill(previousFill, currentFill, kFillSeconds);
}

engine::Routine TopPanelUserSetter::Fill(float from, float to, float seconds) {
  return Progress(seconds, [this, from, to](float t) { fillImage.SetFillAmount(Lerp(from, to, t)); });
}
