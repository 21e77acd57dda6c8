#include "core/app_utils.h"

#include "ads_analytics/analytics/loading_screen_events.h"
#include "base/log.h"
#include "platform/device/device.h"

void Utils::GameRestartOnConnectionLost() {}

bool Utils::InternetAvailabe() {
  using enum platform::Reachability;
  const auto reachability = platform::Get<platform::Device>().InternetReachability();
  if (reachability == NotReachable) {
    base::log::Info("No internet access");
  } else {
    base::log::Debug("Connected to the internet via {}",
                     reachability == ViaCarrierData ? "mobile data" : "Wi-Fi");
  }
  FirebaseUtilsUI::LoadingScreenEvents::FirstInternetAvailableEvent(static_cast<int>(reachability));
  return reachability != NotReachable;
}

void Vibration::Vibrate(std::int64_t milliseconds) {
  platform::Get<platform::Device>().Vibrate(std::chrono::milliseconds(milliseconds));
}
