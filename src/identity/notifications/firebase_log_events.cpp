/*
 * Sends events with fixed names to platform::Analytics through one helper, which logs a failure
 * instead of passing it on, so that a click or a permission request is not broken off by
 * analytics.
 */
#include "identity/notifications/firebase_log_events.h"

#include "base/log.h"
#include "platform/analytics/analytics.h"

namespace GameNotifications::FirebaseLogEvents {
namespace {

void Send(std::string_view name, std::vector<platform::AnalyticsParameter> parameters = {}) {
  // Getting the service is inside the try as well, so its failure is logged in the same way. Only
  // exceptions derived from std::exception are caught.
  try {
    platform::Get<platform::Analytics>().LogEvent(name, parameters);
  } catch (const std::exception& error) {
    base::log::Error("Cannot log {}: {}", name, error.what());
  }
}

}  // namespace

void LogLocalNotificationClicked(std::string_view notificationType) {
  Send("Local_notification_Clicked_event", {{"notification_type", std::string(notificationType)}});
}

void LogRemoteNotificationClicked(std::string_view notificationType) {
  Send("Remote_notification_Clicked_event", {{"notification_type", std::string(notificationType)}});
}

void LogNotificationPermissionPopupShown() { Send("Notification_Permission_popup_event"); }
void LogNotificationPermissionGranted() { Send("Notification_Permission_Granted_event"); }
void LogNotificationPermissionDenied() { Send("Notification_Permission_Denied_event"); }
void LogVideoBarAdClickedEvent() { Send("Video_Bar_Ad_Clicked_Event"); }

}  // namespace GameNotifications::FirebaseLogEvents
