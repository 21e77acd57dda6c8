#pragma once

#include <vector>

#include "base/math.h"
#include "core/records/progression_rewards.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "progression/spin_wheel/spin_rewards.h"

// One prize's slice of the disc.
class DiscSegment : public engine::Behaviour {
 public:
  void Fill(const SpinWheel::PrizeLook& look, Color colour);
  // The winner flashes once the disc rests.
  void Blink() { GetObject().Set("blinking", true); }

 private:
  engine::Image ground = Field("ground");
  engine::Text text = Field("text");
  engine::Object frame = Field("frame");
  engine::Image icon = Field("icon");
};

// Builds the wheel from the prizes that the server drew, and keeps the one it will stop on.
class SpinWheelManager : public engine::Behaviour {
 public:
  // While a wheel screen is open.
  static inline engine::Ref<SpinWheelManager> Instance;

  // Whether the prizes and the stop that the last reply left make a wheel.
  static bool CanBuild();

  void SetSpinWheel();
  const SpinObject& CurrentReward() const { return currentReward; }
  const SpinWheel::PrizeLook& CurrentLook() const { return currentLook; }
  int FinalIndex() const { return finalRewardIndex; }
  int PrizeCount() const { return static_cast<int>(spinRewards.size()); }
  engine::Ref<DiscSegment> Segment(int index) const;

  bool isSpinning = false;

 private:
  void OnCreate() override;

  std::vector<SpinObject> spinRewards;
  int finalRewardIndex = 0;
  SpinObject currentReward;
  SpinWheel::PrizeLook currentLook;
  std::vector<engine::Ref<DiscSegment>> segments;

  engine::Object discParent = Field("discParent");
  engine::Text hintText = Field("hintText");
  engine::Template segmentTemplate = Field("segmentTemplate");
  Color discColor1 = Field("discColor1");
  Color discColor2 = Field("discColor2");
};
