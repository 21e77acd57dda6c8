#include "engine/world/triggers.h"

#include "engine/internal/frame_loop.h"
#include "engine/world/rays.h"

REGISTER_BEHAVIOUR(engine::TriggerBox);
REGISTER_BEHAVIOUR(engine::TriggerSphere);

namespace engine {
namespace {

// A longer move in one step is no flight: the node was put somewhere else, and passed nothing on the way.
constexpr float kLongestSweep = 3;

std::vector<Ref<TriggerBox>> activeBoxes;

}  // namespace

bool TriggerBox::IsTouchedBy(Vec3 from, Vec3 to, float radius) const {
  const Quat toLocal = glm::inverse(node.Rotation());
  const Vec3 centre = node.Position();
  return SweepTouchesBox(toLocal * (from - centre), toLocal * (to - centre), radius, size / 2.0f);
}

void TriggerBox::OnEnable() { activeBoxes.emplace_back(this); }
void TriggerBox::OnDisable() { std::erase(activeBoxes, Ref<TriggerBox>(this)); }

void TriggerSphere::OnEnable() {
  lastPosition = node.Position();
  internal::Frame().afterFixedStep.Add(this, &TriggerSphere::Sweep);
}

void TriggerSphere::OnDisable() {
  internal::Frame().afterFixedStep.Remove(this, &TriggerSphere::Sweep);
  touching.clear();
}

void TriggerSphere::Sweep() {
  const Vec3 to = node.Position();
  const Vec3 from = glm::distance(lastPosition, to) > kLongestSweep ? to : lastPosition;
  lastPosition = to;

  const auto touchedBefore = std::exchange(touching, {});
  // A copy, because a handler may switch boxes on or off.
  for (const Ref<TriggerBox>& box : std::vector(activeBoxes)) {
    if (!box || !box->IsActiveAndEnabled() || !box->IsTouchedBy(from, to, radius)) continue;
    touching.push_back(box);
    if (std::ranges::count(touchedBefore, box)) continue;
    box->entered.SafeInvoke(node);
    entered.SafeInvoke(box->GetObject());
  }
}

}  // namespace engine
