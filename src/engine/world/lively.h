#pragma once

#include "engine/behaviour.h"
#include "engine/node.h"

namespace engine {

// A template's `Script { type: "engine::Lively"; property real reach }` marks a node whose look may change
// while the camera holds still: a footballer, the ball, a flag, a flame, the net. While the camera holds
// still, the world is drawn once into a picture that is kept, and each frame draws again only the rectangles
// of the screen round the lively nodes that changed since; a change to anything else in the world draws all
// of it again. `reach` is how far, in metres, its shaders may take a vertex beyond its meshes and the places
// of its nodes (a figure's bones, a flag's ripple, a particle's size).
class Lively : public Behaviour {
 public:
  // The reach of the lively node that this Qt node is, or none.
  static std::optional<float> ReachOf(const QObject& node);

 private:
  void OnEnable() override;
  void OnDisable() override;

  float reach = Field("reach").Or(0.0f);
};

}  // namespace engine
