#include "base/log.h"
#include "engine/character/character_animator.h"
#include "match/characters/player.h"

namespace PracticeMode {

// Kicks with a striker's model alone, without a ball or a turn, at a pace that follows the swipe.
class PracticeStrikerAnim final : public engine::Behaviour {
 public:
  void PlayAnimation(float drawSpeed) const {
    animator->SetSpeed(AnimatorSpeed(drawSpeed));
    animator->SetInteger(AnimationParams::SHOOT_ANIM, GetAnimIndex(drawSpeed));
  }

  // 0 for the gentle kick, 1 for the hard one.
  int GetAnimIndex(float drawSpeed) const { return drawSpeed >= strikerSettings.strikerAnimSepIndex ? 1 : 0; }

  void LookAtTarget(float seconds) {
    timeTaken = seconds;
    targetWeight = 1;
    currentTime = 0;
  }
  float LookWeight() const { return currentWeight; }

 private:
  void OnCreate() override { animator = GetObject().GetInChildren<engine::CharacterAnimator>(); }

  void OnUpdate() override {
    if (currentTime >= timeTaken) return;
    currentWeight = Lerp(currentWeight, targetWeight, currentTime / timeTaken);
    currentTime += engine::DeltaTime();
  }

  void OnDisable() override {
    if (!animator) base::log::Debug("Animator is null + okay ");
    if (animator) animator->SetInteger(AnimationParams::SHOOT_ANIM, -1);
    currentWeight = targetWeight = 0;
  }

  // Each kick has its own band of swipe speeds, over which it slows from its fastest to its slowest.
  float AnimatorSpeed(float drawSpeed) const {
    const StrikerSO& so = strikerSettings;
    const bool hard = GetAnimIndex(drawSpeed) == 1;
    const float low = hard ? so.strikerAnimSepIndex : so.minDrawSpeed;
    const float high = hard ? so.maxDrawSpeed : so.strikerAnimSepIndex;
    return GetSlopeAndConstant({low, so.maxAnimSpeed}, {high, so.minAnimSpeed}).At(drawSpeed);
  }

  const StrikerSO strikerSettings = MatchTuning::Load().striker;
  engine::Ref<engine::CharacterAnimator> animator;
  float currentWeight = 0;
  float targetWeight = 0;
  float timeTaken = 0;
  float currentTime = 0;
};

}  // namespace PracticeMode

REGISTER_BEHAVIOUR(PracticeMode::PracticeStrikerAnim);
