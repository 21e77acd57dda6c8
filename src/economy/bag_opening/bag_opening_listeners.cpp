/*
 * Links animation events to the opening. A card's timeline cues its sound, the filling of its face
 * and the rest of the bag, while the bag's own animator reports rest through the clips it enters;
 * both kinds of rest end in BagOpeningAnimation::SetBreathingState. The turning light rays run on
 * their own.
 */
#include "economy/bag_opening/bag_opening_listeners.h"

#include <algorithm>

#include "economy/bag_opening/bag_open_scene_manager.h"

REGISTER_BEHAVIOUR(BagOpening::BagOpeningListeners);
REGISTER_BEHAVIOUR(BagOpening::SequenceAnimationState);
REGISTER_BEHAVIOUR(BagOpening::BagRayAnimation);

namespace BagOpening {

void BagOpeningListeners::OnCreate() {
  if (const auto& scene = BagOpenSceneManager::Instance) {
    bagOpeningAnimation = scene->bagAnimation;
    bagAnimationAudio = scene->bagAudio;
  }
  // The cue names must match those on the card's timeline.
  timeline->On("TriggerAudio").Add(this, &BagOpeningListeners::TriggerAudio);
  timeline->On("FillDetails").Add(this, &BagOpeningListeners::FillDetails);
  timeline->On("SetBreathingState").Add(this, &BagOpeningListeners::SetBreathingState);
}

void BagOpeningListeners::TriggerAudio() {
  const auto& scene = BagOpenSceneManager::Instance;
  if (!scene || !bagAnimationAudio) return;
  // Works whether this cue comes before or after FillDetails, as the entry is found by the newest
  // card.
  if (const CardDetailsContent* card = scene->GetLatestCardType()) bagAnimationAudio->PlayCardReveal(*card);
}

void BagOpeningListeners::FillDetails() {
  // The face is filled before the canvas is shown, so it does not appear unfilled.
  if (const auto& scene = BagOpenSceneManager::Instance) scene->ReadCardData();
  if (cardCanvas) cardCanvas.SetActive(true);
}

void BagOpeningListeners::SetBreathingState() {
  if (bagOpeningAnimation) bagOpeningAnimation->SetBreathingState();
}

void SequenceAnimationState::OnCreate() { animator->clipEntered.Add(this, &SequenceAnimationState::Entered); }

void SequenceAnimationState::Entered(const std::string& clip) {
  base::log::Debug("Bag Animation: {} entered", clip);
  if (std::ranges::find(kRestingClips, clip) == kRestingClips.end()) return;
  if (firstCall) {
    if (const auto& scene = BagOpenSceneManager::Instance) bagOpeningAnimation = scene->bagAnimation;
    // Stays true while no opening is found, so the search is repeated at the next resting clip.
    firstCall = !bagOpeningAnimation;
  }
  if (bagOpeningAnimation) bagOpeningAnimation->SetBreathingState();
}

void BagRayAnimation::OnUpdate() {
  const auto children = node.Children();
  // directionArray must keep the order of Directions, whose value is the index.
  const Vec3 axis = directionArray[static_cast<int>(direction)];
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto ray = children[i].As<engine::Node>();
    // Degrees for this frame. With speed 15 and offset 2, ray 0 turns at 15 degrees a second and
    // ray 3 at 9; once offset times the index exceeds speed, a ray turns the other way.
    const float degrees = engine::DeltaTime() * (speed - offset * static_cast<float>(i));
    ray.SetLocalRotation(ray.LocalRotation() * glm::angleAxis(glm::radians(degrees), axis));
  }
}

}  // namespace BagOpening
