/*
 * Passes notifications between the scheduler and an INotificationService, and records in the
 * settings what was scheduled and whether notifications are enabled. Scheduling and cancelling
 * call the service first and update the settings after it. An incoming notification is handled in
 * a queued action, which reports it, records the click and cancels the rest. The click state lives
 * in variables shared by the whole program, outside the manager, and lasts until it is reset.
 */
#include "identity/notifications/local_notification_manager.h"

#include "base/log.h"
#include "identity/notifications/firebase_log_events.h"

namespace GameNotifications {

void LocalNotificationManager::Initialize(std::unique_ptr<INotificationService> service,
                                          std::function<void(LocalNotification)> startLaunchHandling) {
  _notificationService = std::move(service);
  // The handler is added before the service starts, so that a notification delivered during its
  // Initialize has somewhere to go.
  _notificationService->AddOnLocalNotificationReceived(
      [this](const LocalNotification& notification) { HandleLocalNotification(notification); });
  _notificationService->Initialize();
  CheckForLaunchNotification(startLaunchHandling);
}

void LocalNotificationManager::CheckForLaunchNotification(
    const std::function<void(LocalNotification)>& startLaunchHandling) {
  auto launch = _notificationService->LaunchNotification();
  if (!launch) return;
  base::log::Info("App launched from notification: {}", launch->Title);
  // The action holds its own copy of the function and the notification, because the references and
  // locals here are gone by the time it runs.
  _enqueueMainThreadAction([startLaunchHandling, notification = std::move(*launch)] {
    if (startLaunchHandling) startLaunchHandling(notification);
  });
}

void LocalNotificationManager::ScheduleNotification(const LocalNotification& notification) {
  // Tests the flag as last stored. A caller that needs the platform's current answer calls
  // AreNotificationsEnabled first.
  if (!_settings.NotificationsEnabled) {
    base::log::Warning("Notifications are disabled. Cannot schedule notification.");
    return;
  }
  _notificationService->ScheduleLocalNotification(notification);
  _settings.AddScheduledNotification(notification);
}

void LocalNotificationManager::RequestPermission(std::function<void(bool)> callback) {
  _notificationService->RequestPermission(std::move(callback));
}

bool LocalNotificationManager::AreNotificationsEnabled() {
  _settings.NotificationsEnabled = _notificationService->AreNotificationsEnabled();
  return _settings.NotificationsEnabled;
}

void LocalNotificationManager::CancelAllNotifications() {
  _notificationService->CancelAllLocalNotifications();
  _settings.ClearScheduledNotifications();
}

int LocalNotificationManager::GetNotificationId(const std::string& text) {
  // FNV-1a, folded to a positive int: the same text gives the same id in every run.
  std::uint32_t hash = 2'166'136'261u;
  for (const unsigned char c : text) hash = (hash ^ c) * 16'777'619u;
  // The mask drops the top bit, so the id is never negative: a hash of 0x80000001 becomes 1.
  return static_cast<int>(hash & 0x7fff'ffffu);
}

void LocalNotificationManager::CancelNotification(const std::string& id) {
  CancelNotification(GetNotificationId(id));
}

void LocalNotificationManager::CancelNotification(int id) {
  _notificationService->CancelLocalNotification(id);
  _settings.RemoveScheduledNotification(id);
}

void LocalNotificationManager::HandleLocalNotification(const LocalNotification& notification) {
  _enqueueMainThreadAction([this, notification] {
    base::log::Info("Notification title: {}", notification.Title);
    const auto type = notification.UserInfo.find("type");
    base::log::Info("Notification data: - Type {}", type == notification.UserInfo.end() ? "" : type->second);
    if (OnLocalNotificationReceived) OnLocalNotificationReceived(notification);
    // A type name rejected with invalid_argument ends the action here, and the other notifications
    // stay. A missing or empty type does not throw, so it still reaches the cancelling below.
    try {
      LocalNotificationClickProcessor::HandleNotificationClick(notification.UserInfo);
    } catch (const std::invalid_argument& error) {
      base::log::Error("{}", error.what());
      return;
    }
    // Only the service is told. The scheduled list in the settings stays, so the next full clear
    // still finds these types and updates their probabilities.
    _notificationService->CancelAllLocalNotifications();
  });
}

void LocalNotificationManager::Cleanup() {
  // The handler holds a plain pointer to this manager, so it has to be removed before the manager
  // goes. The service is null if Initialize never ran.
  if (_notificationService) _notificationService->RemoveOnLocalNotificationReceived();
}

namespace LocalNotificationClickProcessor {
namespace {

bool isNotificationClicked = false;
NotificationTypeEnum lastNotificationType = NotificationTypeEnum::Unknown;

}  // namespace

void HandleNotificationClick(const std::map<std::string, std::string>& userInfo) {
  const auto type = userInfo.find("type");
  if (type == userInfo.end()) {
    base::log::Warning("Notification userInfo is null or does not contain 'type' key.");
    return;
  }
  if (type->second.empty()) return;
  base::log::Info("Local_notification_Clicked_event {}", type->second);
  // The event is sent before the name is converted, so an unknown name still reaches analytics,
  // while the exception leaves the click state as it was.
  FirebaseLogEvents::LogLocalNotificationClicked(type->second);
  lastNotificationType = NotificationConstants::GetNotificationType(type->second);
  isNotificationClicked = true;
}

void ResetNotificationClickState() {
  isNotificationClicked = false;
  lastNotificationType = NotificationTypeEnum::Unknown;
}

bool IsNotificationClicked() { return isNotificationClicked; }
NotificationTypeEnum LastNotificationType() { return lastNotificationType; }

}  // namespace LocalNotificationClickProcessor

}  // namespace GameNotifications
