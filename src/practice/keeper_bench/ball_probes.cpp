// Small scripts for trying out a ball's path, and the lines that divide the goal for it.

#include "engine/input.h"
#include "engine/node.h"
#include "engine/world/polyline.h"

// Space throws its node at a random target, from which it glances off; R puts it back.
class AnimationBallTest : public engine::Behaviour {
  void OnUpdate() override {
    if (engine::KeyPressed(engine::Key::Space)) Throw();
    if (engine::KeyPressed('R')) {
      ball.SetPosition(spawn);
      flightLeft = 0;
      glancing = false;
    }

    const float step = speed * engine::DeltaTime();
    const Vec3 aim = target.Position();
    if (flightLeft > 0) {
      ball.SetPosition(MoveTowards(ball.Position(), Arrival(), step));
      flightLeft -= engine::DeltaTime();
      glancing = flightLeft <= 0;
    } else if (glancing) {
      ball.SetPosition(ball.Position() + Normalized(Vec3(2 * aim.x, spawn.y, spawn.z - aim.z)) * step);
    }
  }

  void Throw() {
    target.SetPosition({engine::Rng().Range(-3.0f, 3.0f), engine::Rng().Range(0.5f, 2.0f), 4});
    flightLeft = glm::distance(ball.Position(), Arrival()) / speed;
  }

  Vec3 Arrival() const { return {XY(target.Position()), 2}; }

  const engine::Node ball = GetObject().As<engine::Node>();
  const Vec3 spawn = ball.Position();
  const engine::Node target = Field("target");
  const float speed = Field("speed").Or(1.0f);
  float flightLeft = 0;
  bool glancing = true;
};

// Space tees its node up; it then flies one physics step a frame, with a growing curve, while S is held.
class BallCurveTester : public engine::Behaviour {
  void OnUpdate() override {
    if (engine::KeyPressed(engine::Key::Space)) {
      ball.SetPosition(start);
      time = 0;
      velocity = {0, 5, velocity.z};
    }
    if (!engine::KeyHeld('S')) return;
    time += engine::kFixedStep;
    velocity += Vec3(time * acceleration.x / shotDuration, acceleration.y, 0) * engine::kFixedStep;
    ball.SetPosition(ball.Position() + velocity * engine::kFixedStep);
  }

  const engine::Node ball = GetObject().As<engine::Node>();
  const Vec3 start = ball.Position();
  const Vec3 acceleration = Field("acceleration");
  const float shotDuration = Field("shotDuration");
  Vec3 velocity = Field("velocity");
  float time = 0;
};

// Divides the goal between two posts into thirds both ways, at its own node's depth.
class DrawPostLines : public engine::Behaviour {
  static constexpr float kHeight = 2.39f;
  static constexpr float kPostInset = 0.1f;

  void OnUpdate() override {
    const Vec3 left = leftPost.Position();
    const Vec3 right = rightPost.Position();
    const float third = (right.x - left.x - 2 * kPostInset) / 3;
    const float depth = GetObject().As<engine::Node>().Position().z;
    const std::array uprights{left.x + third + offset, left.x + 2 * third - offset};
    for (int i = 0; i < 2; ++i) {
      verticals[i]->SetPoints(std::array{Vec3(uprights[i], 0, depth), Vec3(uprights[i], kHeight, depth)});
      const Vec3 rise = VectorUp(kHeight * (i + 1) / 3);
      horizontals[i]->SetPoints(std::array{left + rise, right + rise});
    }
  }

  const engine::Node leftPost = Field("leftPost");
  const engine::Node rightPost = Field("rightPost");
  const float offset = Field("offset").Or(0.0f);
  const std::array<engine::Ref<engine::Polyline>, 2> verticals = Field("verticals");
  const std::array<engine::Ref<engine::Polyline>, 2> horizontals = Field("horizontals");
};

REGISTER_BEHAVIOUR(AnimationBallTest);
REGISTER_BEHAVIOUR(BallCurveTester);
REGISTER_BEHAVIOUR(DrawPostLines);
