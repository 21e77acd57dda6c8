#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The popup around the player's profile page. However it closes, the top bar can then open it again.
class ProfilePopup : public engine::Behaviour {
 private:
  void OnStart() override;
  void OnDestroy() override;

  engine::Button closeButton = Field("closeButton");
};
