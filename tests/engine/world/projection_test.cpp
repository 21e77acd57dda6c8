#include "engine/world/projection.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A camera at the origin that looks along +z, 90 degrees high and twice as wide: at 10 m ahead the view spans
// 10 m up and down and 20 m to either side.
TEST(Projection, MaySeeABallUnlessItLiesWhollyOutOfView) {
  const Projection view{.fieldOfView = 90, .aspect = 2};
  const struct {
    Vec3 centre;
    float radius;
    bool seen;
  } cases[] = {
      {{0, 0, 10}, 0.1f, true},   // Ahead.
      {{0, 0, -10}, 3, false},    // Behind.
      {{0, 0, -2}, 3, true},      // Behind, but reaching past the camera.
      {{0, 12, 10}, 1, false},    // Above the top edge by 2 m, 1.4 m away from its plane.
      {{0, 12, 10}, 1.5f, true},  // The same, reaching over it.
      {{0, -12, 10}, 1, false},   // Below.
      {{23, 0, 10}, 1, false},    // Right of the right edge.
      {{-21, 0, 10}, 1, true},    // Left, reaching over the left edge.
      {{-23, 0, 10}, 1, false},
  };
  for (const auto& [centre, radius, seen] : cases) {
    SCOPED_TRACE(testing::Message() << centre.x << " " << centre.y << " " << centre.z << " r " << radius);
    EXPECT_EQ(view.MaySee(centre, radius), seen);
  }
}

}  // namespace
}  // namespace engine
