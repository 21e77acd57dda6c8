#include "engine/world/out_of_sight.h"

#include "engine/world/camera.h"

REGISTER_BEHAVIOUR(engine::OutOfSight);

namespace engine {

void OutOfSight::OnLateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Projection view = camera->ShownProjection();
  for (const Object& child : node.Children()) {
    if (!Node::Accepts(child)) continue;
    const bool inSight = view.MaySee(child.As<Node>().Position(), reach);
    if (child.IsActive() != inSight) child.SetActive(inSight);
  }
}

// Whatever shows the group again finds all of it there, until the next frame decides.
void OutOfSight::OnDisable() {
  for (const Object& child : node.Children()) {
    if (Node::Accepts(child)) child.SetActive(true);
  }
}

}  // namespace engine
