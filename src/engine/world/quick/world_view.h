#pragma once

#include "engine/world/camera.h"

namespace engine::internal {

// Makes the window's 3D view show what the main camera sees, and hides it while there is none.
class WorldView : public base::Tracked {
 public:
  // From now on, before each frame is drawn.
  static void Start();

 private:
  void Update();
  void ChangeTo(const Ref<Camera>& next);

  Ref<Camera> camera;
  Projection shown;
  Projection blendFrom;
  float blendLeft = 0;
};

}  // namespace engine::internal
