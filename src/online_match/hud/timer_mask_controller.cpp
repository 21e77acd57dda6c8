/*
 * Runs the countdown around a player's picture as a routine that adds up frame times. SetHealth
 * restarts it from any point, ExitTrigger stops it with its ticking, and ClearTimer wipes what is
 * left on the card. The ring, the seconds and the glow are all redrawn each frame from the same
 * elapsed time.
 */
#include "online_match/hud/timer_mask_controller.h"

#include "core/session/data_manager.h"
#include "engine/time.h"
#include "match/striker/striker.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(TimerMaskController);

namespace {

// A share of the turn, not seconds: with a turn of 7.5 seconds, the warning starts at 5.625, with
// 1.875 left.
constexpr float kTickingFrom = 0.75f;

}  // namespace

TimerMaskController::TimerMaskController()
    : timeOutTrigger([] { Sound::Play(AudioConstants::TIMER); }, [] { Sound::Stop(AudioConstants::TIMER); }) {
}

void TimerMaskController::SetHealth(float timeLeft) {
  StopAllRoutines();
  // The routine counts time spent, not time left. With 5 of 7.5 seconds left it starts at 2.5, and
  // the ring is a third full.
  StartRoutine(CountDown(turnTime - timeLeft));
}

void TimerMaskController::ExitTrigger() {
  // The countdown has to stop before the trigger is reset, or its next frame could fire the
  // ticking again.
  StopAllRoutines();
  timeOutTrigger.Reset();
  if (hurryGlow) hurryGlow.SetActive(false);
}

void TimerMaskController::ClearTimer() {
  ExitTrigger();
  timerImage.SetFillAmount(0);
  if (secondsText) secondsText.SetActive(false);
}

void TimerMaskController::ShowSeconds(float left, bool hurry) const {
  if (!secondsText) return;
  secondsText.SetActive(left > 0);
  hurry = hurry && left > 0;
  // Rounded up, so 0.2 seconds left still reads 1, and 0 is never shown while time remains.
  secondsText.SetText(std::to_string(static_cast<int>(std::ceil(left))));
  // Over the last seconds it beats once a second, in the ring's warning colour.
  const float beat = left - std::floor(left);
  secondsText.SetColor(hurry ? timerGradient.At(1) : Color{1, 1, 1, 1});
  // Squaring makes the beat drop off fast: with 2.9 seconds left the scale is about 1.28, with 2.5
  // about 1.09, and with 2.1 almost 1.
  secondsText.SetScale(hurry ? 1 + 0.35f * beat * beat : 1);
  if (hurryGlow) {
    hurryGlow.SetActive(hurry && left > 0);
    hurryGlow.SetAlpha(0.45f + 0.55f * beat * beat);
  }
}

engine::Routine TimerMaskController::CountDown(float elapsed) {
  timerImage.SetActive(true);
  for (; elapsed < turnTime; elapsed += engine::DeltaTime()) {
    const float share = elapsed / turnTime;
    timerImage.SetFillAmount(share);
    timerImage.SetColor(timerGradient.At(share));
    if (share >= kTickingFrom) timeOutTrigger.Fire();
    ShowSeconds(turnTime - elapsed, share >= kTickingFrom);
    co_await engine::NextFrame();
  }
  // When his own time runs out, the local striker is put to idle without waiting for the server.
  if (DataManager::GamePlayData::IsMyTurn) GamePlay::DependencyManager::Instance()->striker->SetIdle();
  timerImage.SetActive(false);
  ShowSeconds(0, false);
}
