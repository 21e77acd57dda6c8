/*
 * Shows the tutorial's captions by moving one widget between hiddenPosition and offset zero.
 * ShowIGC swaps the text and starts a routine that slides the widget in and, for some captions,
 * out again. The widget's offset is the only record of whether a caption is in place.
 */
#include "online_match/tutorial/tutorial_igc.h"

#include <map>

#include "ui/animations/progress.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(TutorialIGC);

namespace {

using enum TutorialState;

struct Caption {
  const char* key;
  // Sends the widget back to hiddenPosition first, so that it slides in again; when false, the
  // text changes wherever the widget is.
  bool entersAfresh = true;
  // Counts only for a caption that slides in: KeeperSetup leaves after its reading time if the
  // widget was hidden, but stays if it replaced a caption at offset zero.
  bool autoRemove = false;
};

const std::map<TutorialState, Caption> kCaptions{
    {Start, {.key = "Let_play_as_striker_first", .entersAfresh = false}},
    {Shoot, {.key = "Swipe_to_shoot_the_ball"}},
    {SecondShoot, {.key = "Now_try_swiping_fast_to_shoot_faster"}},
    {ThirdShoot, {.key = "Now_try_curving_the_swipe_to_curve_the_ball"}},
    {ShootOver, {.key = "Great_Shot", .autoRemove = true}},
    {ShootOverNeg, {.key = "Nice_try", .autoRemove = true}},
    {KeeperSetup, {.key = "Let_play_as_goalkeeper", .entersAfresh = false, .autoRemove = true}},
    {KeeperSaveInfo, {.key = "Swipe_towards_the_ball_to_SAVE", .entersAfresh = false}},
    {End, {.key = "Good_Try_You_all_set_for_the_action"}},
};

constexpr float kReadingSeconds = 3;

}  // namespace

void TutorialIGC::ShowIGC(TutorialState state) {
  const auto found = kCaptions.find(state);
  // Left before anything is stopped, so the current caption and its pending exit go on
  // undisturbed.
  if (found == kCaptions.end()) return;
  const Caption& caption = found->second;

  // The caption before must not take this one away with it.
  StopAllRoutines();
  if (caption.entersAfresh) HideIGC();
  description.SetText(LanguageUtils::GetLocaleString(caption.key));
  StartRoutine(ShowTranslateIGC(caption.autoRemove));
}

// A caption that is already in place stays there: only one that slides in leaves again by itself.
engine::Routine TutorialIGC::ShowTranslateIGC(bool autoRemove) {
  if (rect.Offset() == Vec2(0)) co_return;
  co_await SlideTo(Vec2(0));
  if (autoRemove) co_await HideTranslateIGC();
}

engine::Routine TutorialIGC::HideTranslateIGC() {
  co_await engine::Seconds(kReadingSeconds);
  co_await SlideTo(hiddenPosition);
}

engine::Routine TutorialIGC::SlideTo(Vec2 offset) {
  // Read at the start of each slide, so the time fits the distance left: at the default speed of
  // 500, 250 units take half a second and 125 a quarter.
  const Vec2 from = rect.Offset();
  return Progress(glm::distance(from, offset) / speed,
                  [=, this](float t) { rect.SetOffset(Mix(from, offset, t)); });
}
