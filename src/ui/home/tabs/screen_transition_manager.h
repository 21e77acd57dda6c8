#pragma once

#include "engine/behaviour.h"
#include "ui/home/tabs/tabs.h"

// Replaces the tab screen on show by another.
class ScreenTransitionManager : public engine::Behaviour {
 public:
  // Abandons a screen that is still loading.
  void SetScreen(Tabs tab, const engine::Object& parent);
  void DestoryCurrentScreen() { previousScreen.Destroy(); }

 private:
  engine::Routine LoadAndUsePrefabAsync(Tabs tab, engine::Object parent);

  engine::Object previousScreen;
  engine::Task setTransitionCoroutine;
};
