/*
 * Builds the disc from the prizes and the stop index held in UIData, one DiscSegment for each
 * prize. CanBuild must hold first, because the stop index is used directly to pick the winning
 * prize. The manager works from its own copies afterwards, so the claim code can ask it for the
 * prize and its look while the wheel is open.
 */
#include "progression/spin_wheel/spin_wheel_manager.h"

#include "core/session/data_manager.h"
#include "progression/spin_wheel/spin_physics.h"

REGISTER_BEHAVIOUR(DiscSegment);
REGISTER_BEHAVIOUR(SpinWheelManager);

namespace UIData = DataManager::UIData;

void DiscSegment::Fill(const SpinWheel::PrizeLook& look, Color colour) {
  ground.SetColor(colour);
  text.SetText(look.text);
  GetObject().Set("currency", look.isCurrency);
  frame.SetActive(look.framed);
  // A look without a picture leaves the icon as the template has it.
  if (!look.picture.empty()) icon.SetPicture(look.picture);
}

// With 8 prizes, stops 0 to 7 pass; an empty list or a negative stop does not.
bool SpinWheelManager::CanBuild() {
  return !UIData::spinRewards.empty() && UIData::spinRewardFinalIndex >= 0 &&
         UIData::spinRewardFinalIndex < std::ssize(UIData::spinRewards);
}

void SpinWheelManager::OnCreate() {
  if (Instance) return GetObject().Destroy();
  Instance = this;
  // The home wheel comes round every few hours; a season level's spin and a free reward's are rewards of
  // their own.
  hintText.Set("key", std::string(UIData::isSeasonRewardSpin ? "Season_Spin_Hint"
                                  : UIData::IsFreeRewardSpin ? "Free_Reward_Spin_Hint"
                                                             : "Spin_Hint"));
  SetSpinWheel();
}

void SpinWheelManager::SetSpinWheel() {
  // A reply that comes while the wheel is open leaves it as it was built.
  if (!CanBuild()) return;
  spinRewards = UIData::spinRewards;
  finalRewardIndex = UIData::spinRewardFinalIndex;
  currentReward = spinRewards[static_cast<std::size_t>(finalRewardIndex)];
  const int count = PrizeCount();
  const int step = SpinWheel::SegmentStep(count);
  for (int i = 0; i < count; ++i) {
    const auto segment = engine::Instantiate<DiscSegment>(segmentTemplate, discParent);
    segment->GetObject().SetName(fmt::format("segment{}", i));
    segment->GetObject().Set("sweep", step);
    // The third segment stands at angle 0 and the others count down from there: with a step of 60,
    // segments 0 to 3 are at 120, 60, 0 and -60.
    segment->GetObject().As<engine::Widget>().SetRotation(static_cast<float>((2 - i) * step));
    const SpinWheel::PrizeLook look = SpinWheel::LookOf(spinRewards[static_cast<std::size_t>(i)]);
    segment->Fill(look, i % 2 == 0 ? discColor2 : discColor1);
    if (i == finalRewardIndex) currentLook = look;
    // Appended in prize order, so that Segment(i) finds the slice of prize i.
    segments.push_back(segment);
  }
}

// An index outside the disc gives an empty reference, which the caller has to check for.
engine::Ref<DiscSegment> SpinWheelManager::Segment(int index) const {
  return index >= 0 && index < std::ssize(segments) ? segments[static_cast<std::size_t>(index)]
                                                    : engine::Ref<DiscSegment>();
}
