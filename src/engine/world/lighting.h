#pragma once

#include "base/record.h"
#include "engine/behaviour.h"

namespace engine {

// How the world's one light falls. All scenes share that light, in the 3D view, because the renderer keys
// every surface's shader by the number of lights in the scene, even for surfaces that take no light: a scene
// with a light of its own, or with none, would have each of them compiled again.
struct Lighting {
  // In degrees, as a template turns a node.
  Vec3 eulerRotation{};
  Color color{};
  Color ambientColor = Color::FromRgb(0x8c93a3);
  float brightness = 1;

  RECORD_FIELDS(eulerRotation, color, ambientColor, brightness)
};

void SetWorldLighting(const Lighting& lighting);
// As the light stands now.
Lighting WorldLighting();

// A template's `Script { type: "engine::SceneLighting"; property var lighting: ({ ... }) }` sets the world's
// light each time its object is activated.
class SceneLighting : public Behaviour {
 private:
  void OnEnable() override { SetWorldLighting(lighting); }

  Lighting lighting = Field("lighting");
};

}  // namespace engine
