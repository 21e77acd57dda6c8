#pragma once

#include "match/keeper/dive_motion.h"
#include "practice/keeper_bench/ball_rd.h"

// The bench's keeper: plays the dive for a point and a verdict, without a match around him.
class TestKeeperAnimation : public engine::Behaviour {
 public:
  // The plane on which the bench aims.
  static constexpr float kAimZ = 51.75f;

  void PlayAnimation(const KeeperOutputValues& keeperOutput, Vec3 ballPosAtKeeperPlane, float ballReachTime,
                     float swipeAngle);
  void Reset();

  const DivePlan& Plan() const { return plan; }

  const MatchTuning tuning = MatchTuning::Load();

 private:
  void OnStart() override { Reset(); }
  void OnUpdate() override;

  const KeeperAnimObject& ChooseDive(const KeeperAnimObject& own, SaveType save, float swipeAngle) const;
  // How long after its start the dive should be as far as the ball.
  float GetAppropriateReachTime(SaveType save, float clipLength) const;

  const engine::Node keeper = GetObject().As<engine::Node>();
  const engine::Ref<engine::CharacterAnimator> animator = Field("animator");
  const engine::Node hitPoint = Field("hitPoint");
  const engine::Node contactMarker = Field("contactMarker").Or(engine::Node());
  const engine::Ref<BallRD> ball = Field("ball");
  DivePlan plan;
  std::optional<DiveMotion> motion;
};
