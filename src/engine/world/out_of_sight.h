#pragma once

#include "engine/behaviour.h"
#include "engine/node.h"

namespace engine {

// A template's `Script { type: "engine::OutOfSight"; property real reach }` hides each child of its node
// while nothing within `reach` metres of the child's place can be on the screen, and shows it again once
// something can. For scenery at either end of a pitch, which one camera or the other always has out of view:
// the renderer would otherwise prepare and clip it every frame for nothing.
class OutOfSight : public Behaviour {
 private:
  void OnLateUpdate() override;
  void OnDisable() override;

  Node node = GetObject().As<Node>();
  float reach = Field("reach");
};

}  // namespace engine
