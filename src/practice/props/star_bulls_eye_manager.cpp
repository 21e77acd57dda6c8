/*
 * Deals the targets that a level's record asks for, as children of this node, and looks for the
 * one that a ball has hit. The record is kept, so that the same kind of set can be dealt again
 * without the level. Both the child nodes and the list of references are emptied before a new set
 * is dealt.
 */
#include "practice/props/star_bulls_eye_manager.h"

#include "practice/props/sprite_animation.h"

REGISTER_BEHAVIOUR(StarBullsEyeManager);

namespace {

constexpr int kQuarters = 4;
// In metres a second.
constexpr float kSlowSpeed = 0.35f;
constexpr float kFastSpeed = 0.7f;

}  // namespace

engine::Routine StarBullsEyeManager::SpawnAndManageBullsEye(LevelDataSO::StarBullsEyeInfo record) {
  RemoveTargets();
  co_await engine::Seconds(0.5f);
  // Another call may have dealt its set during the wait.
  RemoveTargets();
  // Until here, HasBullsEyes still answers for the previous record.
  starBullsEyeInfo = record;
  if (!HasBullsEyes()) co_return;
  switch (record.speed) {
    case BullsEyeMoveSpeed::Fixed: GenerateStationary(); break;
    case BullsEyeMoveSpeed::Slow: GenerateMovingBullsEye(kSlowSpeed); break;
    case BullsEyeMoveSpeed::Fast: GenerateMovingBullsEye(kFastSpeed); break;
  }
}

void StarBullsEyeManager::CleanUp() {
  // Stopped first, or the waiting routine would deal a new set after the clean-up.
  respawn.Stop();
  RemoveTargets();
}

bool StarBullsEyeManager::CheckBullsEyeHit(Vec3 ball) const {
  // The search ends at the first hit, so one call breaks one target and sounds once.
  const auto hit = std::ranges::find_if(
      targets, [ball](const auto& target) { return target && target->GetBallCollision(ball); });
  if (hit == targets.end()) return false;
  (*hit)->GetObject().Get<SpriteAnimation>()->StartDestroyAnimation();
  return true;
}

void StarBullsEyeManager::RemoveTargets() {
  GetObject().DestroyChildren();
  targets.clear();
}

void StarBullsEyeManager::GenerateStationary() {
  // One target to a quarter, so a count of 6 gives four, and a count of 2 fills only the right
  // side.
  for (int quarter = 0; quarter < std::min(starBullsEyeInfo.bullsEyeCount, kQuarters); ++quarter) {
    GenerateTarget<FixedBullsEye>(quarter);
  }
}

// A complex target comes alone whatever the count, and simple ones are two at most.
void StarBullsEyeManager::GenerateMovingBullsEye(float speed) {
  if (starBullsEyeInfo.movement == BullsEyeMovement::Complex) return GenerateTarget<ComplexMovement>(speed);

  const MovementCombination way = SimpleMovement::GetRandomMovementCombination();
  GenerateTarget<SimpleMovement>(way, speed);
  if (starBullsEyeInfo.bullsEyeCount > 1) {
    GenerateTarget<SimpleMovement>(SimpleMovement::GetCorrespondingPair(way), speed);
  }
}
