/*
 * Turns the ball's touch on a stopper into a blocked shot and a flinch. The trigger box reports
 * the touch, the manager above decides whether it stops a shot, and only then does the animator
 * play.
 */
#include "engine/character/character_animator.h"
#include "engine/world/triggers.h"
#include "practice/props/star_stopper_manager.h"

// A stopper's flinch when the ball hits him.
class StarStopperAnimator final : public engine::Behaviour {
 public:
  void Animate() {
    const auto stopperAnimator = GetObject().GetInChildren<engine::CharacterAnimator>();
    stopperAnimator->SetInteger("trigger", 1);
    // After hits at 0 and 1.5 seconds, the first reset would otherwise cut the second flinch short
    // at 2.
    CancelDelayedCalls();
    After(2, [stopperAnimator] { stopperAnimator->SetInteger("trigger", -1); });
  }
};

// Feels the ball touch a stopper of a practice level.
class StarStopper final : public engine::Behaviour {
  void OnCreate() override {
    using namespace StarStopperConstants;
    body->SetSize({STOPPER_WIDTH, STOPPER_HEIGHT, kDepth});
    // Raises the box by half its height, 0.875, so that it stands on the stopper's origin instead
    // of being centred there.
    body->GetObject().As<engine::Node>().SetLocalPosition(VectorUp(STOPPER_HEIGHT / 2));
    body->entered.Add(this, &StarStopper::OnTouched);
  }

  void OnTouched(engine::Object other) {
    base::log::Debug("Triggered by: {}", other.Name());
    // The stopper's own plane, not the ball's position, is where the shot turns back.
    const float z = GetObject().As<engine::Node>().Position().z;
    if (!GetObject().GetInParent<StarStopperManager>()->BlockShot(z)) return;
    GetObject().Get<StarStopperAnimator>()->Animate();
  }

  static constexpr float kDepth = 0.1f;

  engine::Ref<engine::TriggerBox> body = Field("body");
};

REGISTER_BEHAVIOUR(StarStopperAnimator);
REGISTER_BEHAVIOUR(StarStopper);
