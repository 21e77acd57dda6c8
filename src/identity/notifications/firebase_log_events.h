#pragma once

#include <string_view>

// The notification events, sent straight to analytics: no automatic time, no "-" for an empty text.
namespace GameNotifications::FirebaseLogEvents {

void LogLocalNotificationClicked(std::string_view notificationType);
void LogRemoteNotificationClicked(std::string_view notificationType);
void LogNotificationPermissionPopupShown();
void LogNotificationPermissionGranted();
void LogNotificationPermissionDenied();
void LogVideoBarAdClickedEvent();

}  // namespace GameNotifications::FirebaseLogEvents
