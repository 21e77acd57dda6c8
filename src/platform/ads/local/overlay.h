#pragma once

#include <string_view>

#include "engine/object.h"

namespace platform {

// Shows a template over the game, whatever scenes come and go beneath it.
engine::Object ShowOverlay(std::string_view templateKey);

// Holds the game still and takes its focus, as another program's window would on a phone.
class GameSuspension {
 public:
  void Begin();
  void End();

 private:
  float timeScale = 1;
};

}  // namespace platform
