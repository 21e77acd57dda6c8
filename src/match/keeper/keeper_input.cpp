#include "match/keeper/keeper_input.h"

#include "engine/canvas/screen.h"
#include "match/ball/ball.h"
#include "match/keeper/keeper.h"

namespace {

// The bottom of the screen belongs to the HUD's controls.
constexpr float kLowestStart = 0.2f;

}  // namespace

void KeeperInput::EnableState() {
  const StrikerOutputValues& shot = Records().strikerOutputValues;
  ballShootTime = engine::GameTime() + StrikerAnimDuration(shot.strikerAnim);
  deadline = ballShootTime + shot.shotDuration * Scene().tuning.keeper.defaultSaveRatio;
  Scene().ball->GetBall()->shootBall.Add(this, &KeeperInput::LogBallShoot);
}

void KeeperInput::OnUpdate() {
  const auto touch = engine::CurrentTouch();
  if (touch && Follow(*touch)) return InputSave();
  if (engine::GameTime() < deadline) return;
  // Time is up: whatever the finger has drawn so far is the swipe, and it took no time.
  startTime = engine::GameTime();
  InputSave();
}

bool KeeperInput::Follow(const engine::Touch& touch) {
  if (touch.phase == engine::TouchPhase::Began && !touch.overControl &&
      touch.position.y > kLowestStart * engine::ScreenSize().y) {
    startTime = engine::GameTime();
    swipe.start = touch.position;
  }
  if (!startTime) return false;
  swipe.end = touch.position;
  const float length = glm::length(engine::ScreenToCanvas(swipe.end - swipe.start));
  return length > Scene().tuning.keeper.minSwipeDistance || touch.phase == engine::TouchPhase::Ended;
}

void KeeperInput::InputSave() {
  const double now = engine::GameTime();
  swipe.swipeTime = static_cast<float>(now - ballShootTime);
  // Judged from where he will stand, as the server and the striker's device see him.
  swipe.keeperX = Scene().keeper->StandingPosition().x;

  TurnRecords& records = Records();
  const SaveJudgement judgement =
      KeeperCalculations(records.strikerOutputValues, Scene().tuning, Scene().Session().T1SpeedValue)
          .Judge(swipe);
  records.keeperInputValues = judgement.input;
  records.keeperOutputValues = judgement.output;
  records.strikerOutputValues.ballKeeperPlanePosition = judgement.ballFromKeeper;
  judgement.output.Print();

  DisableState();
  Scene().keeper->ReportSwipe(static_cast<float>(now - startTime.value_or(now)));
}
