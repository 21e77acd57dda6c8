/*
 * Plays one spin of the wheel, from the button press to the open flap. Spin takes the target angle
 * from SpinWheelManager and starts the physics, so the prize is settled before the disc moves.
 * OnFixedUpdate then turns the disc step by step until the physics stops, and SpinComplete blinks
 * the winning segment and starts OpenFlap, which ends by asking the canvas for the claim popup.
 */
#include "progression/spin_wheel/spin_wheel_animation.h"

#include "core/records/protocol/network_constants.h"
#include "net/requests/request_handler_manager.h"
#include "progression/spin_wheel/spin_wheel_canvas_manager.h"
#include "progression/spin_wheel/spin_wheel_manager.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/home/top_bar/top_panel.h"
#include "ui/sound/audio_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(SpinWheelAnimation);

namespace {

using SpinWheel::RotationState;

constexpr Color kBackGreyed{0.3f, 0.3f, 0.3f, 1};

void EnableProfileButton(bool enabled) {
  if (const auto& bar = TopPanel::instance) bar->EnableDisableProfileButton(enabled);
}

}  // namespace

void SpinWheelAnimation::OnCreate() {
  spinButton.OnClick().Add(this, &SpinWheelAnimation::Spin);
  spinDisabledButton.SetActive(false);
  movingLightsMasked.SetActive(false);
  machineFlapImage.SetFillAmount(1);
}

int SpinWheelAnimation::GetFinalAngle() const {
  const auto& wheel = SpinWheelManager::Instance;
  // With 8 prizes a segment takes 45 degrees, so index 5 gives (5 - 2) * 45 = 135, and index 0
  // gives -90, wrapped to 270.
  return wheel ? SpinWheel::FinalAngle(wheel->FinalIndex(), wheel->PrizeCount()) : 0;
}

void SpinWheelAnimation::Spin() {
  const auto& wheel = SpinWheelManager::Instance;
  // One spin an opening, and none for a wheel that could not be built.
  if (started || !wheel || wheel->PrizeCount() == 0) return;
  started = true;
  RequestHandlerManager::SendRequest(NetworkConstants::SPIN_INITIATED);

  spinButton.SetActive(false);
  spinDisabledButton.SetActive(true);
  spinHighlight.SetActive(false);
  backMark.SetColor(kBackGreyed);
  if (const auto canvas = GetObject().Get<ZureVodor::SpinWheel::CanvasManager>())
    canvas->hasSpinStarted = true;
  EnableProfileButton(false);

  physics.Start(spinDiscParent.Rotation(), GetFinalAngle());
  // Marks the first phase as already sounded, since its sound is played below and not by
  // PhaseSounds.
  soundedState = RotationState::Start;
  lights.SetActive(true);
  movingLightsMasked.SetActive(true);
  movingLights.SetActive(false);
  GetObject().Set("spinning", true);
  if (const auto& audio = AudioManager::Instance()) audio->FadeBackgroundMusicVolume(0.3f, 0.1f);
  Sound::Play(AudioConstants::START_SPIN);
  wheel->isSpinning = true;
}

void SpinWheelAnimation::OnFixedUpdate() {
  if (!physics.IsSpinning()) return;
  const float turn = physics.Step(engine::kFixedStep);
  // The last turn includes the resting correction, so the disc itself lands on the prize's angle.
  spinDiscParent.SetRotation(spinDiscParent.Rotation() + turn);
  // The ball turns against the disc: at a ratio of 2, a turn of -6 adds 12 degrees.
  centreBall.SetRotation(centreBall.Rotation() - turn * physics.CentreBallSpeed());
  PhaseSounds();
  // Checked after the step that may have ended the spin. Later updates return at the top, so this
  // runs once a spin.
  if (!physics.IsSpinning()) SpinComplete();
}

void SpinWheelAnimation::PhaseSounds() {
  const RotationState state = physics.State();
  // A step enters at most one new phase and this runs after each step, so no phase is missed and
  // no sound starts twice.
  if (state == soundedState) return;
  soundedState = state;
  if (state == RotationState::ConstantSpeed) {
    Sound::Play(AudioConstants::LOOP_SPIN);
  } else if (state == RotationState::SlowingDown) {
    Sound::Stop(AudioConstants::LOOP_SPIN);
    Sound::Play(AudioConstants::END_SPIN);
  }
}

void SpinWheelAnimation::SpinComplete() {
  if (const auto& wheel = SpinWheelManager::Instance) {
    wheel->isSpinning = false;
    // The same index gave the target angle, so the blinking segment is the one the disc stopped
    // on.
    if (const auto segment = wheel->Segment(wheel->FinalIndex())) segment->Blink();
  }
  GetObject().Set("spinning", false);
  movingLights.SetActive(true);
  movingLightsMasked.SetActive(false);
  Sound::Stop(AudioConstants::END_SPIN);
  Sound::Play(AudioConstants::REWARD_BLINK);
  EnableProfileButton(true);
  StartRoutine(OpenFlap());
}

engine::Routine SpinWheelAnimation::OpenFlap() {
  co_await engine::Seconds(flapDelay);
  Sound::Play(AudioConstants::FLAP_OPENING);
  // Halfway through, the fill is 0.5. The last pass still has t below flapDuration, so the fill is
  // set to 0 after the loop, which also covers a duration of 0.
  for (float t = 0; t < flapDuration; t += engine::DeltaTime()) {
    co_await engine::EndOfFrame();
    machineFlapImage.SetFillAmount(1 - std::clamp(t / flapDuration, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  machineFlapImage.SetFillAmount(0);
  if (const auto canvas = GetObject().Get<ZureVodor::SpinWheel::CanvasManager>())
    canvas->ShowClaimRewardPopUp();
}
