/*
 * Publishes the scene's shared objects through one instance, set in the constructor. The
 * references are read from the scene's fields and stay fixed afterwards. OnStart connects the
 * ball's events to the camera, and the match controller's start event switches on both players and
 * puts the local goalkeeping level into the tuning.
 */
#include "match/dependency_manager.h"

#include "core/session/data_manager.h"
#include "match/ball/ball.h"
#include "match/game_manager.h"
#include "match/goal/goal_post.h"
#include "match/goal/stopper_manager.h"
#include "match/keeper/keeper.h"
#include "match/striker/striker.h"
#include "match/swipe_trail/draw_manager.h"
#include "online_match/camera/camera_movement.h"

namespace GamePlay {
namespace {

engine::Ref<DependencyManager> instance;

}  // namespace

DependencyManager::DependencyManager()
    : objectType(Field("objectType")),
      ball(Field("ball").As<engine::Ref<Ball>>()),
      striker(Field("striker").As<engine::Ref<Striker>>()),
      keeper(Field("keeper").As<engine::Ref<Keeper>>()),
      goalPost(Field("goalPost").As<engine::Ref<GoalPost>>()),
      stopperManager(Field("stopperManager").As<engine::Ref<StopperManager>>()),
      cam(Field("cam").As<engine::Ref<CameraMovement>>()),
      drawLineManager(Field("drawLineManager").As<engine::Ref<DrawManager>>()),
      strikerTarget(Field("strikerTarget").As<engine::Node>()),
      keeperTarget(Field("keeperTarget").As<engine::Node>()) {
  // The last one built takes the place, so a newly loaded scene is found instead of the one before
  // it.
  instance = this;
}

engine::Ref<DependencyManager> DependencyManager::Instance() { return instance; }

void DependencyManager::OnEnable() {
  if (const auto manager = GameManager::Instance()) {
    manager->OnZureVodorAction.Add(this, &DependencyManager::SetPlayersActive);
  }
}

// The camera knows nothing of the match; it is told when to move.
void DependencyManager::OnStart() {
  ball->GetBall()->shootBall.Add(cam.Get(), &CameraMovement::StartFollowing);
  // The camera follows the kick in every kind of scene, but shakes for a hit post only in this
  // one.
  if (objectType == ObjectType::Gameplay) {
    ball->GetPhysics()->poleCollision.Add(cam.Get(), &CameraMovement::StartShaking);
  }
}

// Called through OnZureVodorAction, which GameManager raises in its OnStart, so this happens only
// where there is a match controller.
void DependencyManager::SetPlayersActive() {
  striker->GetObject().SetActive(true);
  keeper->GetObject().SetActive(true);
  const auto& attributes = DataManager::UIData::playerDetails.userPlayingAttributes;
  tuning.keeper.SetPlayerGoalKeeping(attributes.goalKeeping.playerLevel);
}

}  // namespace GamePlay

REGISTER_BEHAVIOUR(GamePlay::DependencyManager);
