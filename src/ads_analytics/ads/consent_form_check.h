#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Goes on the button that lets the player change his consent, and hides it where none was asked for.
class ConsentFormCheck final : public engine::Behaviour {
 private:
  void OnStart() override;
  void ShowPrivacyOptionsForm();

  engine::Button button = GetObject().As<engine::Button>();
};
