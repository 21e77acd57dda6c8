#pragma once

#include <deque>

#include "engine/behaviour.h"
#include "engine/node.h"

namespace engine {

// A template's Trail: a streak through the places where its node has lately been, which narrows and fades.
class Trail : public Behaviour {
 public:
  // How many seconds of the path show. At 0 or less there is no trail.
  float Time() const { return time; }
  void SetTime(float seconds) { time = seconds; }

  // Forgets the path, as it should when the node is put somewhere else.
  void Clear();
  float Length() const;

 private:
  struct Place {
    Vec3 position{};
    double time = 0;
  };

  void OnLateUpdate() override;
  void OnDisable() override { Clear(); }
  void Draw() const;

  Node node = GetObject().As<Node>();
  Object ribbon = Field("ribbon");
  float time = node.Property("time");
  std::deque<Place> path;  // Newest first.
};

}  // namespace engine
