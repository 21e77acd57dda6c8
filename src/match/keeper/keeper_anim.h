#pragma once

#include "match/characters/character_state.h"
#include "match/keeper/dive_motion.h"

// The keeper's dive: shows the verdict in the turn's records, and tells the ball when the hands arrive.
class KeeperAnim : public ICharacterState {
 public:
  void EnableState() override;
  void DisableState() override;

 private:
  engine::Routine CalculateAnimation();
  void PlayAnimation();
  void OnUpdate() override;
  void OnFixedUpdate() override;

  DivePlan plan;
  std::optional<DiveMotion> motion;  // Once he dives.
};
