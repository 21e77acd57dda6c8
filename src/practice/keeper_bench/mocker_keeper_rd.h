#pragma once

#include "engine/canvas/widgets.h"
#include "match/rules/save_model.h"
#include "practice/keeper_bench/test_keeper_animation.h"

// The controls of the keeper bench (`football --scene keeper_bench`): aims a ball anywhere on the goal, and
// plays the keeper's dive for any verdict at any speed.
class MockerKeeperRD : public engine::Behaviour {
 public:
  void PlayAnimationTest();
  void ResetAniamtionTest();

  // Both wrap from 10 to 0 and back.
  void UpdateRegionX(int add);
  void UpdateRegionY(int add);
  void Mirror(bool value);
  // 0 is a quarter of the speed, and each step another quarter.
  void UpdateSpeed(float value);
  void SetDefaultSpeed(float value) { defaultSpeed = value; }
  // 0 to 4: too early, too late, out, not saved, saved.
  void SetSaveType(int value) { saveState = static_cast<SaveType>(value - 3); }
  void SetAngle(float angle) { swipeAngle = angle; }
  void SetAniamtion(int index) { KeeperAnimConstants::test_region = index; }

 private:
  void OnCreate() override;
  Vec3 AimPoint() const;
  void ShowAim() const;

  const engine::Ref<TestKeeperAnimation> testKeeperAnimation = Field("keeper");
  const engine::Ref<BallRD> ballRD = Field("ball");
  const engine::Node aimMarker = Field("aimMarker");
  const engine::Text regionText = Field("regionText");
  const engine::Text speedText = Field("speedText");

  glm::ivec2 region{};  // In tenths of half the goal.
  int direction = -1;
  float defaultSpeed = 0.7f;  // The flight's seconds at full speed.
  float reachTime = 0.7f;
  SaveType saveState = SaveType::SAVE;
  float swipeAngle = 0;
};
