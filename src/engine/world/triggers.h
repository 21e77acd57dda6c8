#pragma once

#include "engine/behaviour.h"
#include "engine/node.h"

namespace engine {

// A template's TriggerBox: a volume about its node that reports the spheres that come into it.
class TriggerBox : public Behaviour {
 public:
  void SetSize(Vec3 newSize) { size = newSize; }
  bool IsTouchedBy(Vec3 from, Vec3 to, float radius) const;

  // With the object that carries the sphere, whose Tag() tells what it is.
  Event<Object> entered;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Node node = GetObject().As<Node>();
  Vec3 size = Field("size");
};

// A template's TriggerSphere. After each fixed step it is swept along the way that its node went, so that no
// speed takes it through a box unnoticed.
class TriggerSphere : public Behaviour {
 public:
  // With the object that carries the box.
  Event<Object> entered;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Sweep();

  Node node = GetObject().As<Node>();
  float radius = Field("radius");
  Vec3 lastPosition{};
  std::vector<Ref<TriggerBox>> touching;
};

}  // namespace engine
