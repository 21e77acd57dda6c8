/*
 * Works out where stoppers stand and how they swing. Sweep turns the game's clock into an x, which
 * a lone stopper applies to himself and a group applies to all its members at their fixed spacing.
 * Positions follow from the clock and are not added up frame by frame, so they do not drift.
 */
#include "practice/props/stopper_movement.h"

#include "engine/time.h"

using namespace StarStopperConstants;

namespace {

float SpeedOf(StopperMoveSpeed speed) {
  return speed == StopperMoveSpeed::Fast ? 2 : speed == StopperMoveSpeed::Slow ? 1 : 0;
}

}  // namespace

float Sweep::XAt(double time) const {
  // The sine is brought from -1..1 to 0..1. Between -2 and 2, a sine of 0.5 gives 0.75 and so x =
  // 1. A direction of -1 mirrors the swing.
  return Lerp(minX, maxX, static_cast<float>(std::sin(time * speed * stopperDirection) + 1) / 2);
}

StopperMovementBase::StopperMovementBase(const LevelDataSO::StarStopperInfoData& entry)
    : sweep{entry.min_X, entry.max_X, SpeedOf(entry.speed),
            entry.direction == StopperMoveDirection::Negative ? -1 : 1} {
  SetInitialPosition({entry.xPosition, 0, STOPPER_POS_IN_Z_VALUES.at(static_cast<int>(entry.plane))});
}

void StopperMovementBase::SetInitialPosition(Vec3 position) {
  initialPosition = position;
  node.SetPosition(position);
}

std::pair<float, float> StopperMovementBase::Range() const {
  // A moving stopper gives the limits of his centre, a still one the edges of his body: at x = 1,
  // 0.75 to 1.25.
  if (sweep.speed > 0) return {sweep.minX, sweep.maxX};
  return {initialPosition.x - STOPPER_WIDTH / 2, initialPosition.x + STOPPER_WIDTH / 2};
}

void StopperMovement::OnUpdate() {
  // At speed 0 the sweep would put him midway between its limits instead of at his own place.
  if (sweep.speed > 0) SetX(sweep.XAt(engine::GameTime()));
}

StopperGroupMovement::StopperGroupMovement(std::vector<engine::Ref<StopperMovementBase>> members)
    : stoppers(std::move(members)) {
  if (stoppers.empty()) {
    base::log::Error("No stoppers assigned to StopperGroupMovement");
    return;
  }
  sweep.speed = stoppers.front()->sweep.speed;
  for (const auto& member : stoppers) {
    // Narrows the first member's limits until everyone fits. With offsets 0 and 1 he may go from
    // -2 to 1, which takes the other from -1 to 2. The limits in the members' own entries play no
    // part.
    sweep.minX = std::max(sweep.minX, -kReach - OffsetOf(*member));
    sweep.maxX = std::min(sweep.maxX, kReach - OffsetOf(*member));
  }
}

void StopperGroupMovement::OnUpdate() {
  // Also stops an empty group, whose speed stays 0, before it asks for a first member.
  if (sweep.speed <= 0) return;
  const float x = sweep.XAt(engine::GameTime());
  for (const auto& member : stoppers) member->SetX(x + OffsetOf(*member));
}

float StopperGroupMovement::OffsetOf(const StopperMovementBase& member) const {
  return member.InitialPosition().x - stoppers.front()->InitialPosition().x;
}
