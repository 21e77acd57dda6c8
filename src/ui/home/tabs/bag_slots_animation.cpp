#include "ui/home/tabs/bag_slots_animation.h"

#include "engine/animation/animator.h"

REGISTER_BEHAVIOUR(BagSlotsAnimation);

engine::Routine BagSlotsAnimation::TriggerAnimation(std::string trigger) {
  constexpr float kDelay = 0.05f;

  // The slots are built in the frame in which the screen opens.
  co_await engine::EndOfFrame();
  const auto slots = GetObject().Children();
  for (const engine::Object& slot : slots) {
    co_await engine::Seconds(kDelay);
    if (slot) slot.Get<engine::Animator>()->SetTrigger(trigger);
  }
  co_await engine::Seconds(waitTime + kDelay * static_cast<float>(slots.size()));
  finished.SafeInvoke();
}
