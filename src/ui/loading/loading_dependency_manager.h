#pragma once

#include "engine/behaviour.h"
#include "ui/loading/loading_canvas_manager.h"

namespace Loading {

// How the lobby session finds the loading screen. It is gone once the player is on the way home.
class LoadingDependencyManager final : public engine::Behaviour {
 public:
  static inline engine::Ref<LoadingDependencyManager> Instance;

  const engine::Ref<CanvasManager> canvasManager = Field("canvasManager");

 private:
  void OnCreate() override;
};

}  // namespace Loading
