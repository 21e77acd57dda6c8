#pragma once

#include "engine/behaviour.h"
#include "engine/node.h"
#include "practice/levels/level_data_so.h"

namespace StarStopperConstants {

// By StopperPlane.
inline constexpr std::array<float, 3> STOPPER_POS_IN_Z_VALUES{42, 46, 50};
inline constexpr float STOPPER_HEIGHT = 1.75f;
inline constexpr float STOPPER_WIDTH = 0.5f;
// How far from the middle of the pitch a stopper may stand.
inline constexpr float kReach = 2;

}  // namespace StarStopperConstants

// A steady swing from side to side. All swings run on the game's clock, so those of a level keep in step.
struct Sweep {
  float XAt(double time) const;

  float minX = -StarStopperConstants::kReach;
  float maxX = StarStopperConstants::kReach;
  float speed = 0;  // In radians a second; 0 stands still.
  int stopperDirection = 1;
};

// A stopper's place on his plane. By itself it never moves him: the members of a group have only this.
class StopperMovementBase : public engine::Behaviour {
 public:
  explicit StopperMovementBase(const LevelDataSO::StarStopperInfoData& entry);

  void SetInitialPosition(Vec3 position);
  Vec3 InitialPosition() const { return initialPosition; }
  void SetX(float x) const { node.SetPosition({x, initialPosition.y, initialPosition.z}); }
  // The least and the greatest x that he takes up.
  std::pair<float, float> Range() const;

  Sweep sweep;

 private:
  engine::Node node = GetObject().As<engine::Node>();
  Vec3 initialPosition{};
};

// Slides a stopper who stands alone.
class StopperMovement : public StopperMovementBase {
 public:
  using StopperMovementBase::StopperMovementBase;

 private:
  void OnUpdate() override;
};

// Slides several stoppers as one, as far as keeps all of them within reach. A still group stands as it was
// placed.
class StopperGroupMovement : public engine::Behaviour {
 public:
  // The first member gives the speed.
  explicit StopperGroupMovement(std::vector<engine::Ref<StopperMovementBase>> members);

 private:
  void OnUpdate() override;
  float OffsetOf(const StopperMovementBase& member) const;

  std::vector<engine::Ref<StopperMovementBase>> stoppers;
  Sweep sweep;  // Of the first member.
};
