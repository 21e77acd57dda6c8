/*
 * Simulates particles and writes them to the model's instance table. Play emits the burst and
 * opens the flow; late updates then advance by the world's time and redraw until the flow has
 * ended and the last particle has died. Positions and velocities are in the node's own axes.
 */
#include "engine/world/particles.h"

#include "engine/internal/object_state.h"
#include "engine/world/quick/instance_table.h"

REGISTER_BEHAVIOUR(engine::Particles);

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.1f;

}  // namespace

std::uint64_t Particles::NextSeed() {
  static std::uint64_t seed = 0;
  return ++seed;
}

void Particles::Play() {
  flowing = rate > 0;
  drawn = false;
  for (int i = 0; i < burst; ++i) Emit();
  if (node.Property("prewarm").As<bool>()) {
    // Ages the burst and the flow before the first picture: with lifetime.y at 0.25, three steps
    // of 0.1 s.
    for (float warmed = 0; warmed < lifetime.y; warmed += kPrewarmStep) Advance(kPrewarmStep);
  }
}

void Particles::SetColor(Color color) {
  colors = {color};
  for (Particle& particle : particles) particle.color = color;
  // Makes the next late update redraw even if the world's time stands still.
  drawn = false;
}

void Particles::OnEnable() {
  if (node.Property("autoplay").As<bool>()) Play();
}

void Particles::OnLateUpdate() {
  // Between two beats of a world on the beat (engine::WorldTime), nothing has moved.
  const float seconds = WorldDeltaTime();
  if (!IsPlaying() || (seconds == 0 && drawn)) return;
  Advance(seconds);
  Draw();
}

void Particles::OnDisable() {
  Stop();
  particles.clear();
  // Drawing the emptied list clears the table and hides the model.
  Draw();
}

Vec3 Particles::RandomIn(Vec3 halfSize) {
  return halfSize * Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

void Particles::Emit() {
  const Vec3 axis = Normalized(direction);
  // The cross product with a random vector gives a random direction at right angles to the axis.
  const Vec3 aside = Normalized(glm::cross(axis, RandomIn(Vec3(1))));
  // The square root keeps directions from crowding round the axis: a draw of 0.25 gives half of
  // `spread`.
  const float angle = glm::radians(spread) * std::sqrt(random.Value());
  particles.push_back(
      {.position = RandomIn(area / 2.0f),
       .velocity = (axis * std::cos(angle) + aside * std::sin(angle)) * random.Range(speed.x, speed.y),
       .angles = RandomIn(Vec3(spin > 0 ? 180 : 0)),
       .spin = RandomIn(Vec3(spin)),
       .color = random.Pick(colors),
       .lifetime = random.Range(lifetime.x, lifetime.y)});
}

void Particles::Advance(float seconds) {
  if (flowing) {
    // `due` carries fractions over: 30 a second for 0.05 s makes 1.5, which emits one and keeps
    // 0.5.
    for (due += rate * seconds; due >= 1; --due) Emit();
  }
  // Gravity pulls down in the world, so it is turned into the node's axes.
  const Vec3 fall = glm::inverse(node.Rotation()) * VectorUp(-gravity * seconds);
  // Exponential, so two half steps slow a particle as much as one whole step.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.velocity = particle.velocity * kept + fall;
    particle.position += particle.velocity * seconds;
    particle.angles += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Draw() {
  drawn = true;
  auto& table = *internal::ReadProperty(model, "instancing").value<internal::InstanceTable*>();
  table.Clear();
  for (const Particle& particle : particles) {
    const float age = particle.age / particle.lifetime;
    // `fade` holds shares of a life: with fade.x at 0.2, age 0.1 gives half the opacity.
    const float opacity = (1 - InverseLerp(fade.x, 0, age)) * (1 - InverseLerp(1 - fade.y, 1, age));
    table.Add(particle.position, Vec2(stretch, 1) * Mix(size.x, size.y, age), particle.angles,
              particle.color.WithAlpha(particle.color.a * opacity));
  }
  model.Set("visible", !particles.empty());
}

}  // namespace engine
