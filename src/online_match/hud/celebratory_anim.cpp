/*
 * Fires two confetti cannons from the left and right edges of the main camera's view, and stops
 * and hides them again.
 */
#include "online_match/hud/celebratory_anim.h"

#include "engine/canvas/screen.h"
#include "engine/world/camera.h"

REGISTER_BEHAVIOUR(CelebratoryAnim);

namespace {

constexpr float kDistance = 4.2f;
constexpr float kSideShift = 0.7f;

// `side` is -1 for the left of the screen and 1 for its right.
void Fire(engine::Particles& confetti, const engine::Camera& camera, float side) {
  const engine::Node eye = camera.GetNode();
  const Vec3 edge =
      camera.ScreenToWorld(engine::ScreenSize() * Vec2((side + 1) / 2, 0.5f), engine::Camera::kNearClip);
  const auto cannon = confetti.GetObject().As<engine::Node>();
  // The cannon stands 4.2 ahead of the edge point along the view and 0.7 further out to its own
  // side.
  cannon.SetPosition(X_Z(edge + eye.Forward() * kDistance + kRight * (side * kSideShift)));
  // StopCelebratoryAnim leaves the object inactive, so it is switched on before playing.
  cannon.SetActive(true);
  confetti.Play();
}

}  // namespace

void CelebratoryAnim::StartCelebratoryAnim() {
  const auto camera = engine::Camera::Main();
  if (!camera) return base::log::Error("Main Camera not found on CameraMovement.");
  Fire(*confetti_1_PS, *camera, -1);
  Fire(*confetti_2_PS, *camera, 1);
}

void CelebratoryAnim::StopCelebratoryAnim() {
  for (const auto& confetti : {confetti_1_PS, confetti_2_PS}) {
    confetti->Stop();
    confetti->GetObject().SetActive(false);
  }
}
