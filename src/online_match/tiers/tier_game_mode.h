#pragma once

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The tier screen's button that shows which game modes are ticked, and opens their panel.
class TierGameMode : public engine::Behaviour {
 public:
  static constexpr int kUnlockLevel = 5;
  static inline engine::Ref<TierGameMode> Instance;

  void UpdateData();
  void ShowModes();

 private:
  void OnEnable() override;
  void UpdateStatus();
  void UpdateIcons();

  engine::Button button = GetObject().As<engine::Button>();
  engine::Template gameModePanel = Field("gameModePanel");
  engine::Object selectedModesHolder = Field("selectedModesHolder");
  engine::Text status = Field("status");
};
