/*
 * At each switch of turn, fades the net and posts while the local player is in goal, or puts up
 * the bull's-eye targets while he shoots, in the order that DestroyTarget later indexes.
 */
#include "match/goal/goal_post.h"

#include "core/session/data_manager.h"
#include "engine/world/particles.h"
#include "match/game_manager.h"

using DataManager::GamePlayData::IsMyTurn;

void GoalPost::OnEnable() {
  if (const auto manager = GameManager::Instance()) {
    manager->SwitchTurnAction.Add(this, &GoalPost::SetTargetPos);
    manager->SwitchTurnAction.Add(this, &GoalPost::SetKeeperPost);
  }
}

void GoalPost::SetKeeperPost() const {
  netMat.SetColor(Color{}.WithAlpha(IsMyTurn ? 1 : 0.2f));
  poleMat.SetColor(Color{}.WithAlpha(IsMyTurn ? 1 : 0.75f));
}

void GoalPost::SetTargetPos() {
  if (!bullsEyeTargets.empty()) base::log::Debug("clearing targets");
  // The exchange empties the list as well, so a turn that builds no targets keeps no handles to
  // destroyed ones.
  for (const engine::Node& target : std::exchange(bullsEyeTargets, {})) target.Destroy();
  const auto& turn = Scene().Online()->switchTurnData;
  if (!turn || !IsMyTurn) return;
  const GoalLimits& goal = Scene().tuning.goal;
  for (Vec2 position : turn->bullsEyePosList) {
    const auto target = engine::Instantiate(bullsEyeTarget, GetObject()).As<engine::Node>();
    target.SetPosition({position, goal.goalPosition.z});
    target.Set("radius", goal.bullsEyeRadius);
    bullsEyeTargets.push_back(target);
  }
}

void GoalPost::DestroyTarget() const {
  const int index = Records().strikerOutputValues.bullsTargetIndex;
  // On the opponent's turn the list is empty, so every index is turned away here.
  if (index < 0 || index >= std::ssize(bullsEyeTargets)) return;
  const engine::Node& target = bullsEyeTargets[index];
  // Only the face is hidden: the target itself stays until the next switch, so that its particles
  // can play.
  target.Property("face").As<engine::Node>().SetActive(false);
  target.GetInChildren<engine::Particles>()->Play();
}

REGISTER_BEHAVIOUR(GoalPost);
