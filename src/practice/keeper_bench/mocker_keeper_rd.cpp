/*
 * Turns the bench's buttons, toggle and sliders into a shot and a dive that are timed to meet. The
 * handlers store the region, direction, flight time and verdict, and PlayAnimationTest reads them
 * when the play button is tapped. AimPoint works out the target afresh from region and direction,
 * so the marker, the ball and the keeper agree on it.
 */
#include "practice/keeper_bench/mocker_keeper_rd.h"

namespace {

constexpr int kLastRegion = 10;

int Wrapped(int region) { return region > kLastRegion ? 0 : region < 0 ? kLastRegion : region; }

}  // namespace

void MockerKeeperRD::OnCreate() {
  const auto onTap = [this](const char* button, auto action) {
    Field(button).As<engine::Button>().OnClick().Add(this, action);
  };
  onTap("playButton", &MockerKeeperRD::PlayAnimationTest);
  onTap("resetButton", &MockerKeeperRD::ResetAniamtionTest);
  onTap("leftButton", [this] { UpdateRegionX(-1); });
  onTap("rightButton", [this] { UpdateRegionX(1); });
  onTap("downButton", [this] { UpdateRegionY(-1); });
  onTap("upButton", [this] { UpdateRegionY(1); });

  const engine::Toggle mirror = Field("mirrorToggle");
  mirror.OnChange().Add(this, [this, mirror] { Mirror(mirror.IsOn()); });
  const engine::Slider speed = Field("speedChoice");
  speed.OnChange().Add(this, [this, speed] { UpdateSpeed(speed.Value()); });
  const engine::Slider verdict = Field("saveChoice");
  verdict.OnChange().Add(this, [this, verdict] { SetSaveType(static_cast<int>(verdict.Value())); });

  // The slider's change event has not fired yet, so its starting value is applied by hand to
  // reachTime and the label.
  UpdateSpeed(speed.Value());
  ShowAim();
}

void MockerKeeperRD::PlayAnimationTest() {
  ShowAim();
  // Ball and keeper get the same reachTime, or they would not meet. The keeper's point is the
  // ball's target moved by minRadius along kForward.
  ballRD->Shoot(AimPoint(), reachTime);
  const Vec3 atPlane = AimPoint() + kForward * testKeeperAnimation->tuning.ball.minRadius;
  testKeeperAnimation->PlayAnimation({.save = saveState}, atPlane, reachTime, swipeAngle);
}

void MockerKeeperRD::ResetAniamtionTest() {
  testKeeperAnimation->Reset();
  ballRD->Reset();
}

void MockerKeeperRD::UpdateRegionX(int add) {
  // With direction -1 a larger region.x lies at a smaller x, so the step is flipped as well and a
  // button moves the marker the same way, mirrored or not. The left button at region.x 3 gives 3 +
  // -1 * -1 = 4.
  region.x = Wrapped(region.x + add * direction);
  ShowAim();
}

void MockerKeeperRD::UpdateRegionY(int add) {
  region.y = Wrapped(region.y + add);
  ShowAim();
}

void MockerKeeperRD::Mirror(bool value) {
  direction = value ? 1 : -1;
  ShowAim();
}

void MockerKeeperRD::UpdateSpeed(float value) {
  // A value of 0 gives 0.25 and a flight of 0.7 / 0.25 = 2.8 seconds; 3 gives 1 and 0.7 seconds. A
  // new defaultSpeed reaches reachTime only when this runs again.
  const float factor = value * 0.25f + 0.25f;
  reachTime = defaultSpeed / factor;
  speedText.SetText(fmt::format("Speed: {}X", factor));
}

Vec3 MockerKeeperRD::AimPoint() const {
  const GoalLimits& goal = testKeeperAnimation->tuning.goal;
  // x runs from the middle to half the width on one side: region.x 10 with direction -1 gives
  // -goalWidth / 2.
  return {goal.goalWidth * region.x * direction / 20, goal.goalHeight * region.y / 10,
          TestKeeperAnimation::kAimZ};
}

void MockerKeeperRD::ShowAim() const {
  regionText.SetText(fmt::format("X: {}  Y: {}", region.x, region.y));
  aimMarker.SetPosition(AimPoint());
}

REGISTER_BEHAVIOUR(MockerKeeperRD);
