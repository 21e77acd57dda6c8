#pragma once

// The analytics events of the device and of the app's coming and going.
namespace FirebaseUtils::DeviceEvents {

inline constexpr char APP_MINIMIZED[] = "minimized";
inline constexpr char APP_QUIT[] = "quit";

// Reports the pause, or the start or return, and then the state of the device.
void AppPauseEvent(bool paused);
void AppQuit();
void SystemInfoEvent();
void QualityLevelEvent(int quality);
void NotificationPermissionEvent(bool allowed);
// Only written to the log.
void NetworkSpeedEvent(double bytesPerSecond);

}  // namespace FirebaseUtils::DeviceEvents
