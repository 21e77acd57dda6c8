/*
 * Runs the multiplier label that the boards share: it appears where the ball ended, rises for a
 * second and hides again.
 */
#include "practice/goal_board/goal_post_type.h"

#include "engine/canvas/screen.h"
#include "engine/world/camera.h"
#include "practice/session/practice_mode_manager.h"
#include "ui/animations/progress.h"

namespace {

constexpr float kSecondsShown = 1;
constexpr float kSecondsPerMetre = 1.25f;

}  // namespace

IGoalPostType::IGoalPostType(engine::Text multiplierAnimText) : multiplierAnimText(multiplierAnimText) {
  multiplierAnimText.SetActive(false);
}

void IGoalPostType::ShowMultiplierText(int multiplier) {
  multiplierAnimText.SetText(fmt::format("{}X", multiplier));
  // Two routines would move the same label, and the older would hide it too early.
  rising.Stop();
  rising = StartRoutine(RaiseLabel(PracticeMode::PracticeModeManager::Instance->BallFinalPosition()));
}

engine::Routine IGoalPostType::RaiseLabel(Vec3 from) {
  multiplierAnimText.SetActive(true);
  co_await Progress(kSecondsShown, [this, from](float t) {
    // At t = 1 the label stands 1 / 1.25 = 0.8 above its start.
    const Vec3 point = from + VectorUp(t * kSecondsShown / kSecondsPerMetre);
    // Projected anew at each step, so the label keeps to its place in the world if the camera
    // moves.
    multiplierAnimText.SetPosition(XY(engine::Camera::Main()->WorldToViewport(point)) * engine::CanvasSize());
  });
  multiplierAnimText.SetActive(false);
}
