/*
 * Shows the long shot box in the local player's own turn, and takes it away when he shoots or
 * after two seconds. DistanceViewer listens to the game manager and starts ShowIfLong or calls
 * Hide, while DistanceLabel measures the shot, places the box and runs the fades. Both fades share
 * one tween, so the running one is killed before the next begins.
 */
#include "online_match/hud/distance_label.h"

#include "core/records/asset_keys/non_retina.h"
#include "core/session/data_manager.h"
#include "engine/canvas/screen.h"
#include "engine/world/camera.h"
#include "match/game_manager.h"
#include "ui/language/language_utils.h"

using DataManager::GamePlayData::IsMyTurn;

namespace {

constexpr int kLongDistance = 22;
constexpr float kAboveBall = 0.1783721f;
// The striker stands on the ball's left, so the tail points at it from the other side, clear of his arm.
constexpr float kBesideBall = 0.35f;
constexpr float kHiddenScale = 0.5f;
constexpr float kShownScale = 0.9f;

// Points out a long shot in an online match.
class DistanceViewer final : public DistanceLabel {
  void OnEnable() override {
    const auto manager = GameManager::Instance();
    if (!manager) return;
    manager->SwitchTurnAction.Add(this, &DistanceViewer::Display);
    manager->OnStrikerResponseAction.Add(this, &DistanceViewer::HideOwn);
  }

  void Display() {
    if (IsMyTurn) StartRoutine(ShowIfLong());
  }

  void HideOwn() {
    if (IsMyTurn) Hide();
  }
};

}  // namespace

REGISTER_BEHAVIOUR(DistanceViewer);

bool DistanceLabel::IsLong(Vec3 ball) {
  // Only one metre-wide band counts as long, not everything beyond it. A ball 23.6 from the goal
  // plane gives 22.6, cut to 22, and is long; one at 24 gives 23 and is not.
  return std::trunc(Constants::GoalZPlane - ball.z - 1) == kLongDistance;
}

void DistanceLabel::OnCreate() {
  label.SetAlpha(0);
  label.SetScale(kHiddenScale);
}

void DistanceLabel::OnDisable() {
  fade.Kill();
  label.SetAlpha(0);
}

engine::Routine DistanceLabel::ShowIfLong() {
  co_await engine::Seconds(0.5f);
  // Read only after the wait, so the box goes where the ball lies by then.
  const Vec3 ball = Scene().BallSpot();
  if (!IsLong(ball)) co_return;

  distanceText.SetText(LanguageUtils::GetLocaleString("Long"));
  image.SetPicture(NonRetina::dialogueBox[IsMyTurn ? 1 : 0]);
  label.Set("opensRight", IsMyTurn);
  const Vec3 beside = kRight * (IsMyTurn ? kBesideBall : -kBesideBall);
  // The offsets are added in world space, before projection, so the gap to the ball shrinks with
  // distance as the ball does. The viewport share is then scaled up to canvas units.
  label.SetPosition(XY(engine::Camera::Main()->WorldToViewport(ball + beside + VectorUp(kAboveBall))) *
                    engine::CanvasSize());

  // Without this reset, the Hide at the end would return at once, since the flag stays set from
  // the last time the box went away.
  isDisappearing = false;
  fade.Kill();
  fade = engine::Sequence(this)
             .Append(engine::FadeTo(label, 1, 1))
             .Join(engine::ScaleTo(label, kShownScale, 1).SetEase(engine::Ease::OutBack));
  co_await engine::Seconds(2);
  Hide();
}

void DistanceLabel::Hide() {
  // Hide can come twice for one box, from the striker's response and from the end of ShowIfLong.
  // The second call must not restart the fade.
  if (std::exchange(isDisappearing, true)) return;
  fade.Kill();
  fade = engine::Sequence(this)
             .Append(engine::FadeTo(label, 0, 0.25f).SetEase(engine::Ease::Linear))
             .Join(engine::ScaleTo(label, kHiddenScale, 0.25f).SetEase(engine::Ease::Linear));
}
