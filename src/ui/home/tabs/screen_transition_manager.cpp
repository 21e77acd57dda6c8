#include "ui/home/tabs/screen_transition_manager.h"

#include "base/log.h"
#include "core/records/asset_keys/tabs_switch_assets.h"
#include "engine/assets/templates.h"
#include "ui/home/tabs/screen_manager.h"

REGISTER_BEHAVIOUR(ScreenTransitionManager);

void ScreenTransitionManager::SetScreen(Tabs tab, const engine::Object& parent) {
  setTransitionCoroutine.Stop();
  DestoryCurrentScreen();
  setTransitionCoroutine = StartRoutine(LoadAndUsePrefabAsync(tab, parent));
}

engine::Routine ScreenTransitionManager::LoadAndUsePrefabAsync(Tabs tab, engine::Object parent) {
  // By the next frame the old screen is gone, and a later switch in this one has had its say.
  co_await engine::NextFrame();

  const auto index = static_cast<std::size_t>(tab);
  if (index >= TabsSwitchAssets::TabObjects.size()) {
    base::log::Error("Unexpected game object requested");
    co_return;
  }
  const engine::Template screen(TabsSwitchAssets::TabObjects[index]);
  if (!screen) {
    base::log::Error("The screen {} failed to load", screen.Key());
    co_return;
  }
  previousScreen = engine::Instantiate(screen, parent);

  // A feature screen may be covering the tabs, and the entry should be seen.
  co_await engine::Until([this] { return !previousScreen || previousScreen.IsActiveInHierarchy(); });
  if (previousScreen) previousScreen.Get<ScreenManager>()->SetTransition(true);
}
