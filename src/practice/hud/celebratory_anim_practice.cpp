/*
 * Starts and stops the confetti for a completed level.
 */
#include "practice/hud/celebratory_anim_practice.h"

#include "engine/node.h"

REGISTER_BEHAVIOUR(CelebratoryAnimPractice);

void CelebratoryAnimPractice::StartCelebratoryAnim(Vec3 ballStartingPosition) const {
  for (const auto& confetti : cannons) {
    const auto cannon = confetti->GetObject().As<engine::Node>();
    // Only the depth follows the ball's spot; a cannon's sideways place and height stay as they
    // were.
    cannon.SetPosition({XY(cannon.Position()), ballStartingPosition.z});
    cannon.SetActive(true);
    confetti->Play();
  }
}

void CelebratoryAnimPractice::StopCelebratoryAnim() const {
  for (const auto& confetti : cannons) {
    confetti->Stop();
    confetti->GetObject().SetActive(false);
  }
}
