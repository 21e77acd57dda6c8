/*
 * Before each frame is drawn, carries the main camera's projection to the Quick 3D lens and to the
 * properties of WorldState. A change of camera is handled first, while `shown` still holds the
 * last frame's projection, from which a blend starts. Without a camera the lens and the clock
 * property keep their last values.
 */
#include "engine/world/quick/world_view.h"

#include <QtQuick3D/private/qquick3dperspectivecamera_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

#include "engine/internal/conversions.h"
#include "engine/internal/frame_loop.h"
#include "engine/internal/object_state.h"
#include "engine/internal/stage.h"
#include "engine/world/quick/still_world.h"
#include "engine/world/quick/world_state.h"

namespace engine::internal {

void WorldView::Start() {
  static WorldView view;
  Frame().beforeDrawing.Add(&view, &WorldView::Update);
}

void WorldView::Update() {
  QQuick3DViewport& view = Stage::Get().View();
  if (const Ref<Camera> main = Camera::Main(); main != camera) ChangeTo(main);
  if (StillWorld* const still = StillWorld::Find())
    still->SetWorldShown(static_cast<bool>(camera));
  else
    view.setVisible(static_cast<bool>(camera));
  if (!camera) return;

  shown = camera->ShownProjection();
  if (blendLeft > 0) {
    blendLeft -= UnscaledDeltaTime();
    // The weight falls from 1 to 0 as the blend runs out: with a blend time of 2 and 0.5 left,
    // smoothstep gives 0.25 * 0.25 * (3 - 0.5), about 0.16.
    shown = Blend(shown, blendFrom, glm::smoothstep(0.0f, camera->BlendTime(), blendLeft));
  }
  auto& lens = static_cast<QQuick3DPerspectiveCamera&>(*view.camera());
  lens.setPosition(ToQt(shown.position));
  ToObject(&lens).As<Node>().SetLocalRotation(shown.rotation);
  lens.setFieldOfView(shown.fieldOfView);
  lens.setClipNear(Camera::kNearClip);
  // Written through setProperty because a MEMBER property emits its NOTIFY signal only that way,
  // not on a plain assignment to the field.
  WorldState::Get().setProperty("time", WorldTime());
  WorldState::Get().setProperty("lensScale", 1 / std::tan(glm::radians(shown.fieldOfView) / 2));
}

void WorldView::ChangeTo(const Ref<Camera>& next) {
  // Only a change from one camera to another blends. The first camera after none cuts straight to
  // its own view.
  blendLeft = camera && next ? next->BlendTime() : 0;
  blendFrom = shown;
  camera = next;
}

}  // namespace engine::internal
