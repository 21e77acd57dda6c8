/*
 * Reports the app's start, pauses, returns and exit, the state of the device, and a few single
 * settings. A pause and a quit go out as the same event and differ by their action text. Each
 * pause or focus change is followed by a system report; a quit is not.
 */
#include "ads_analytics/analytics/device_events.h"

#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/params_constant.h"
#include "base/log.h"
#include "core/session/ui_data.h"
#include "platform/device/device.h"

namespace FirebaseUtils::DeviceEvents {
namespace {

using namespace ParamsConstant;

// True until the first focus has been reported, and never set back while the process lives.
bool firstFocus = true;

void LogLeaving(std::string_view action) {
  const UserDetails& player = DataManager::UIData::playerDetails;
  // Taken by position, so the order of SESSION_END_PARAMS matters. The key bound as xp carries the
  // player's level.
  const auto& [coins, gems, xp, gamesPlayed, actionKey] = SESSION_END_PARAMS;
  FirebaseHelper::CreateEvent("app_pause_event")
      .AddParam(coins, player.currentCoins)
      .AddParam(gems, player.cash)
      .AddParam(xp, player.level)
      .AddParam(gamesPlayed, player.totalMatchPlayed)
      .AddParam(actionKey, action)
      .Log();
}

}  // namespace

void AppPauseEvent(bool paused) {
  if (paused) {
    LogLeaving(APP_MINIMIZED);
  } else {
    // The first focus sends entry 0 of the status table, later ones entry 1. The flag is cleared
    // only after it has been read.
    FirebaseHelper::CreateEvent("app_focus_event")
        .AddParam(PREVIOUS_STATE, APP_OPEN_STATUS[firstFocus ? 0 : 1])
        .Log();
    firstFocus = false;
  }
  SystemInfoEvent();
}

void AppQuit() { LogLeaving(APP_QUIT); }

void SystemInfoEvent() {
  const auto& device = platform::Get<platform::Device>();
  const auto& [battery, currentMemory, totalMemory, model] = SYSTEM_INFO_PARAMS;
  const int total = device.MemoryMegabytes();

  auto event = FirebaseHelper::CreateEvent("system_info_event");
  event.AddParam(battery, device.BatteryLevel());
  // With 4096 MB in total and 1024 available, 3072 is sent as current memory and 4096 as total.
  // Where the device cannot tell what is available, the total goes under the current-memory key
  // and the total key is left out.
  if (const auto available = device.AvailableMemoryMegabytes()) {
    const int used = total - *available;
    base::log::Debug("Available RAM in MB: {}", *available);
    base::log::Debug("Total RAM in MB: {}", total);
    base::log::Debug("Used RAM in MB: {}", used);
    event.AddParam(currentMemory, used).AddParam(totalMemory, total);
  } else {
    event.AddParam(currentMemory, total);
  }
  event.AddParam(model, device.Model()).Log();
}

void QualityLevelEvent(int quality) {
  FirebaseHelper::CreateEvent("app_loading_quality_event").AddParam(QUALITY_LEVEL, quality).Log();
}

// The flag is sent as 1 or 0.
void NotificationPermissionEvent(bool allowed) {
  FirebaseHelper::CreateEvent("notification_permission_event").AddParam(ACTION, allowed).Log();
}

void NetworkSpeedEvent(double bytesPerSecond) { base::log::Info("Network Speed is: {}B/s", bytesPerSecond); }

}  // namespace FirebaseUtils::DeviceEvents
