#include "online_match/tutorial/keeper_swipe_tutorial.h"

#include "engine/canvas/screen.h"
#include "match/dependency_manager.h"
#include "match/rules/save_model.h"

namespace Tutorial::KeeperTutorial {

namespace {

constexpr float CenterXOffset = 0.2f;
constexpr float kStartHeight = 0.3f;

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// The middle of a window of angles, which may reach across 0.
float GetMidAngle(float leftAngleDegree, float rightAngleDegree) {
  const Vec2 sum = Heading(leftAngleDegree) + Heading(rightAngleDegree);
  return AnimData::ConvertAngleTo360(glm::degrees(std::atan2(sum.y, sum.x)));
}

Vec2 GetViewportFinalPosition(float angle, Vec2 originViewportPosition, float direction) {
  const Vec2 screen = engine::ScreenSize();
  const float reach = std::min(screen.x, screen.y) / 2;
  return originViewportPosition + Heading(angle) * Vec2{direction, 1} * reach / screen;
}

}  // namespace

void KeeperSwipeTutorial::PlayAnimations() {
  const GamePlay::DependencyManager& scene = *GamePlay::DependencyManager::Instance();
  const Vec3 ball = scene.Session().records.strikerOutputValues.ballKeeperPlanePosition;
  const Anims cell = KeeperAnimConstants::GetKeeperAnim(ball, scene.tuning.goal);
  if (cell == Anims::H || cell == Anims::L || cell == Anims::P || cell == Anims::OUT) return;

  // The keeper faces the other way, so the striker's right is the left of his screen.
  const float direction = ball.x >= 0 ? -1 : 1;
  const Vec2 start{0.5f - CenterXOffset * direction, kStartHeight};
  const Vec2 window = AnimData::Of(cell).Sector(0);
  Info.Hand->AnimateTo(start, GetViewportFinalPosition(GetMidAngle(window.x, window.y), start, direction), 0);
}

void KeeperSwipeTutorial::ResetAnimations() {
  Info.Hand->StopAnimations();
  TutorialStates::ResetAnimations();
}

}  // namespace Tutorial::KeeperTutorial
