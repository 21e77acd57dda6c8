/*
 * Restarts the game and checks the connection, passing the outcome on to the log, the loading
 * screen and analytics.
 */
#include "core/app_utils.h"

#include "ads_analytics/analytics/loading_screen_events.h"
#include "base/log.h"
#include "core/scenes/game_scene_manager.h"
#include "identity/push/push_components.h"
#include "platform/device/device.h"
#include "ui/loading/loading_dependency_manager.h"

void Utils::GameRestartOnConnectionLost() {
  if (const auto& scenes = GameSceneManager::Instance()) return scenes->LoadBootStrapScene();
  // Without its scenes, the game starts its whole program again.
  AndroidAppProcesses::RestartApplication();
}

bool Utils::InternetAvailabe() {
  using enum platform::Reachability;
  const auto reachability = platform::Get<platform::Device>().InternetReachability();
  if (reachability == NotReachable) {
    base::log::Info("No internet access");
    // The panel is shown only if a loading manager exists at the time; the check itself works
    // without one.
    if (const auto loading = Loading::LoadingDependencyManager::Instance)
      loading->canvasManager->NoInternet();
  } else {
    base::log::Debug("Connected to the internet via {}",
                     reachability == ViaCarrierData ? "mobile data" : "Wi-Fi");
  }
  // Called whatever the answer. The enumerator goes out as its number, so reordering Reachability
  // would change the meaning of the reported values.
  FirebaseUtilsUI::LoadingScreenEvents::FirstInternetAvailableEvent(static_cast<int>(reachability));
  return reachability != NotReachable;
}
