#include "online_match/tutorial/keeper_swipe_tutorial.h"

#include "engine/assets/localisation.h"
#include "engine/canvas/screen.h"
#include "match/dependency_manager.h"
#include "match/keeper/keeper.h"
#include "match/rules/keeper_calculations.h"
#include "match/rules/save_model.h"

namespace Tutorial::KeeperTutorial {

namespace {

constexpr float CenterXOffset = 0.2f;
constexpr float kStartHeight = 0.3f;
// As quick as a keeper's swipe.
constexpr float kStrokeSeconds = 0.15f;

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
  const Vec2 sector = AnimData::Of(cell).Sector(0);
  const Vec2 end = GetViewportFinalPosition(GetMidAngle(sector.x, sector.y), start, direction);

  // The hand waits with the player and swipes at the moment that saves this very ball: the kick comes once
  // the striker's run-up has played, and the best moment follows it.
  const StrikerOutputValues& shot = scene.Session().records.strikerOutputValues;
  const KeeperSwipe best = KeeperCalculations(shot, scene.tuning, scene.Session().T1SpeedValue)
                               .BestSwipe(scene.keeper->GetNode().Position().x);
  const float endsIn = StrikerAnimDuration(shot.strikerAnim) + best.swipeTime;
  Info.Title.SetText(engine::Localise("KEEPER_TUTORIAL_WAIT"));
  Info.TitlePanel.SetActive(true);
  Info.TitleAnimator->Play(ANIM_PLAY);
  const engine::Text title = Info.Title;
  Info.Hand->StrokeAt(start, end, endsIn, kStrokeSeconds,
                      [title] { title.SetText(engine::Localise("KEEPER_TUTORIAL_NOW")); });
}

void KeeperSwipeTutorial::ResetAnimations() {
  Info.Hand->StopAnimations();
  TutorialStates::ResetAnimations();
}

}  // namespace Tutorial::KeeperTutorial
