/*
 * Places a side wall from the shared wall data and changes the flight of a ball that enters its
 * trigger box. OnStart fixes size and position and registers Bounce, which either ends the flight
 * at the wall's near end or turns the ball inwards.
 */
#include "core/records/constants.h"
#include "engine/world/triggers.h"
#include "match/ball/ball_physics.h"

// One of the two side walls, which bounce a wide ball back towards the goal.
class WallCollision final : public SceneObjectController {
  using EnabledWall = GamePlay::WallData::EnabledWall;
  static constexpr GamePlay::WallData data = Constants::STRIKER_WALL_DATA;

  void OnStart() override {
    GetObject().SetActive(data.wallType == WallType || data.wallType == EnabledWall::BOTH);
    GetObject().Set("length", data.wallLength);
    GetObject().Set("height", data.wallHeight);
    // Puts the inner face one ball radius beyond collisionDistance, so the ball touches it when
    // its centre is at that distance. With 0.5, 4 and 0.1 the wall's centre is at 4.6 and its face
    // at 4.1.
    const float x = halfWidth + data.collisionDistance + Constants::BALL_RADIUS;
    GetNode().SetPosition({Side() * x, data.wallHeight / 2, data.zPos});

    volume->SetSize({2 * halfWidth, data.wallHeight, data.wallLength});
    volume->entered.Add(this, &WallCollision::Bounce);
  }

  void Bounce(const engine::Object& collider) const {
    const auto physics = collider.GetInParent<BallPhysics>();
    BallFlight* const ball = physics ? physics->Flight() : nullptr;
    if (!ball || ball->Position().y > data.wallHeight) return;

    const Vec3 position = ball->Position();
    // Without sideways acceleration, a curving shot is not pulled back into the wall.
    ball->UpdateAcceleration(ball->Acceleration() * Vec3{0, 1, 1});
    // With zPos 10 and wallLength 4, a ball at z = 8 or less has struck the end, not the side.
    if (position.z <= data.zPos - data.wallLength / 2) {
      ball->UpdateVelocity(ball->Velocity() * Vec3{1, 1, -1});
      ball->End();
    } else {
      ball->UpdateVelocity(ball->Velocity() * Vec3{-data.bounceFactor, 1, 1});
      ball->UpdatePosition({Side() * data.collisionDistance, position.y, position.z});
    }
  }

  float Side() const { return WallType == EnabledWall::RIGHT ? 1 : -1; }

  EnabledWall WallType = Field("wallType");
  float halfWidth = Field("halfWidth");
  engine::Ref<engine::TriggerBox> volume = Field("volume");
};

REGISTER_BEHAVIOUR(WallCollision);
