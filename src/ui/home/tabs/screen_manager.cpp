/*
 * Plays or resets the animated parts of a screen together and keeps count of those that have
 * ended. SetTransition starts the parts, each part reports back through its finished event, and
 * HasCompleted turns true once the count reaches the number of parts.
 */
#include "ui/home/tabs/screen_manager.h"

#include <algorithm>

#include "ui/animations/screen_animations.h"

REGISTER_BEHAVIOUR(ScreenManager);

ScreenManager::ScreenManager() {
  for (const engine::FieldValue& part : Field("screenAnimationComponent").Elements()) {
    screenAnimationComponent.push_back({part.As<engine::Ref<ScreenAnimations>>()});
  }
}

void ScreenManager::SetTransition(bool transitionIn) {
  // Both are set before a part starts, so a report that comes at once is counted. With no parts
  // nothing would ever report, so an empty screen is complete from the outset.
  completedComponents = 0;
  hasCompleted = screenAnimationComponent.empty();
  for (const auto& [part, suppress] : screenAnimationComponent) {
    if (suppress) continue;
    part->finished.Add(this, &ScreenManager::CompnentFinished);
    transitionIn ? part->PlayAnim() : part->ResetAnim();
  }
}

void ScreenManager::SuppressAnimation(const engine::Ref<ScreenAnimations>& component, bool suppress) {
  const auto entry =
      std::ranges::find(screenAnimationComponent, component, &ScreenAnimationComponent::animationComponent);
  // A part that is not in the list is neither played nor reset.
  if (entry == screenAnimationComponent.end()) return;
  suppress ? component->ResetAnim() : component->PlayAnim();
  entry->suppress = suppress;
}

void ScreenManager::CompnentFinished() {
  if (++completedComponents >= screenAnimationComponent.size()) hasCompleted = true;
}
