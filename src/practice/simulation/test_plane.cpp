/*
 * Resizes a box along the measured axes and leaves its other scales alone.
 */
#include "practice/simulation/test_plane.h"

namespace Simulation {

void TestPlane::SetWidth(float width) const { box.SetScale({2 * width, box.Scale().y, box.Scale().z}); }

void TestPlane::SetRadius(float radius) const { box.SetScale({radius, radius, box.Scale().z}); }

// The position is the box's middle: a height of 2 puts it at 1, with the bottom at 0.
void TestPlane::SetHeight(float height) const {
  box.SetPosition(X_Z(box.Position()) + VectorUp(height / 2));
  box.SetScale({box.Scale().x, height, box.Scale().z});
}

}  // namespace Simulation

REGISTER_BEHAVIOUR(Simulation::TestPlane);
