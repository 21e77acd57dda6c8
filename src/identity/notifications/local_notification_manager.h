#pragma once

#include <functional>
#include <memory>
#include <string>

#include "identity/notifications/local_notification.h"
#include "identity/notifications/notification_handler.h"
#include "identity/notifications/notification_settings.h"

namespace GameNotifications {

// Schedules, cancels and takes back local notifications through the platform service.
class LocalNotificationManager {
 public:
  LocalNotificationManager(NotificationSettings& settings, std::function<void(std::function<void()>)> enqueue)
      : _settings(settings), _enqueueMainThreadAction(std::move(enqueue)) {}

  // `startLaunchHandling` runs the launch notification's handling after its short delay.
  void Initialize(std::unique_ptr<INotificationService> service,
                  std::function<void(LocalNotification)> startLaunchHandling);
  void ScheduleNotification(const LocalNotification& notification);
  void RequestPermission(std::function<void(bool)> callback);
  bool AreNotificationsEnabled();
  void CancelAllNotifications();
  void CancelNotification(const std::string& id);
  void CancelNotification(int id);
  static int GetNotificationId(const std::string& text);
  void HandleLocalNotification(const LocalNotification& notification);
  void Cleanup();

  INotificationService& Service() { return *_notificationService; }
  std::function<void(const LocalNotification&)> OnLocalNotificationReceived;

 private:
  void CheckForLaunchNotification(const std::function<void(LocalNotification)>& startLaunchHandling);

  std::unique_ptr<INotificationService> _notificationService;
  NotificationSettings& _settings;
  std::function<void(std::function<void()>)> _enqueueMainThreadAction;
};

// What the last handled tap was. Nothing reads it beyond the log yet; the next scheduling pass resets it.
namespace LocalNotificationClickProcessor {
// Throws std::invalid_argument for a type that is no member, after logging the click.
void HandleNotificationClick(const std::map<std::string, std::string>& userInfo);
void ResetNotificationClickState();
bool IsNotificationClicked();
NotificationTypeEnum LastNotificationType();
}  // namespace LocalNotificationClickProcessor

}  // namespace GameNotifications
