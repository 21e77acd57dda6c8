#pragma once

#include "engine/behaviour.h"
#include "engine/node.h"

namespace engine {

// A template's Particles, where the settings are explained. They move with their node, on the world's clock.
class Particles : public Behaviour {
 public:
  // Throws out the burst and starts the steady flow.
  void Play();
  // Ends the flow; the particles in the air live on.
  void Stop() { flowing = false; }
  bool IsPlaying() const { return flowing || !particles.empty(); }
  int Count() const { return static_cast<int>(particles.size()); }

  // Replaces the template's colours, also on the particles in the air.
  void SetColor(Color color);
  const std::vector<Color>& Colors() const { return colors; }

 private:
  struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    Vec3 angles{};
    Vec3 spin{};
    Color color;
    float lifetime = 0;
    float age = 0;
  };

  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  void Emit();
  void Advance(float seconds);
  void Draw();
  Vec3 RandomIn(Vec3 halfSize);

  Node node = GetObject().As<Node>();
  Object model = Field("model");
  int burst = node.Property("burst");
  float rate = node.Property("rate");
  Vec2 lifetime = node.Property("lifetime");
  Vec2 speed = node.Property("speed");
  Vec3 direction = node.Property("direction");
  float spread = node.Property("spread");
  Vec3 area = node.Property("area");
  float gravity = node.Property("gravity");
  float drag = node.Property("drag");
  float spin = node.Property("spin");
  Vec2 size = node.Property("size");
  float stretch = node.Property("stretch");
  Vec2 fade = node.Property("fade");
  std::vector<Color> colors = node.Property("colors");

  // Not the game's source: how much is drawn must not change how a match goes.
  base::Random random{NextSeed()};
  std::vector<Particle> particles;
  bool flowing = false;
  float due = 0;
  // Whether the table shows the particles as they are.
  bool drawn = false;

  static std::uint64_t NextSeed();
};

}  // namespace engine
