#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The switch at the foot of the challenges screen between its two sides: the season's rewards and today's
// challenges. The screen opens on the challenges when the home button invited the player to claim one, and
// on the rewards otherwise.
class RewardChallengeToggle : public engine::Behaviour {
 public:
  enum class ActiveToggle { Reward, Challenges };

  // Shows the other side.
  void SetToggleActive();
  // The half that flips to the other side.
  engine::Button GetInactiveToggle() const {
    return currentToggleState == ActiveToggle::Reward ? challengesToggle : rewardsToggle;
  }
  ActiveToggle State() const { return currentToggleState; }
  // The half that leads to the challenges, which an ended season locks.
  engine::Button GetChallengesToggle() const { return challengesToggle; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void Tapped(ActiveToggle side);

  ActiveToggle currentToggleState = ActiveToggle::Challenges;

  engine::Object panel = Field("panel");
  engine::Button rewardsToggle = Field("rewardsToggle");
  engine::Button challengesToggle = Field("challengesToggle");
};
