#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Blends the colours of some sprites and texts as its toggle goes on and off.
class ToggleDynamicColor : public engine::Behaviour {
 public:
  struct Target {
    engine::Graphic graphic;
    Color defaultColour;
    Color enabledColour;

    RECORD_FIELDS(graphic, defaultColour, enabledColour)
  };

 private:
  void OnCreate() override { Apply(); }
  void OnUpdate() override;
  void Apply() const;

  engine::Toggle toggle = GetObject().As<engine::Toggle>();
  std::vector<Target> TargetGraphics = Field("targetGraphics");
  float Duration = Field("duration").Or(0.1f);
  float ratio = 0;
};
