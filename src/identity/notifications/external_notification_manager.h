#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "core/utils/singleton.h"
#include "identity/notifications/local_notification_manager.h"
#include "identity/notifications/notification_services.h"

namespace GameNotifications {

// Turns the trigger times that the home screen's features record (platform::LocalNotifications) into local
// notifications, each time the game loses focus and the engagement session closes; handles a notification
// that started the game or came while it runs; and keeps the notification settings. It lives in the first
// scene for the whole run.
class ExternalNotificationManager : public Singleton<ExternalNotificationManager> {
 public:
  static constexpr int kReduceDeltaOnNotificationFire = 10;
  static constexpr int kIncreaseDeltaOnNotificationClick = 30;
  static constexpr float kLaunchDelay = 0.7f;
  static constexpr int kFirstId = 1000;

  // The live one; a new object holds it when no scene does.
  static engine::Ref<ExternalNotificationManager> Instance();

  int ReduceDeltaOnNotificationFire() const { return kReduceDeltaOnNotificationFire; }
  int IncreaseDeltaOnNotificationClick() const { return kIncreaseDeltaOnNotificationClick; }

  static void UpdateNotificationTriggerTime(NotificationTypeEnum type, base::TimePoint time);
  void ScheduleAllLocalNotifications();
  void ClearAllNotificationsAndRelatedData(bool isAddBackDefaultProbability);
  void ScheduleLocalNotification(int bestEngagementHour);
  bool ScheduleLocalNotification(NotificationTypeEnum notificationType, int deltaTimeInHours);
  void OnEnableNotificationsClicked();
  void RequestNotificationPermission(std::function<void(bool)> callback);
  bool AreNotificationsEnabled();
  const NotificationSettings& GetSettings() const { return *_settings; }
  // Safe from any thread; runs on the next frame.
  void EnqueueMainThreadAction(std::function<void()> action);

  LocalNotificationManager& LocalNotifications() { return *_localNotificationManager; }
  RemoteNotificationManager& RemoteNotifications() { return *_remoteNotificationManager; }
  NotificationHandler& Handler() { return *_notificationHandler; }

  std::function<void(bool)> OnPermissionStatusChanged;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void Initialize();
  static std::unique_ptr<INotificationService> CreatePlatformService();
  static int IdFor(NotificationTypeEnum type);

  std::unique_ptr<NotificationSettings> _settings;
  std::unique_ptr<NotificationHandler> _notificationHandler;
  std::unique_ptr<LocalNotificationManager> _localNotificationManager;
  std::unique_ptr<RemoteNotificationManager> _remoteNotificationManager;
  std::mutex queueLock;
  std::deque<std::function<void()>> _mainThreadActions;
};

}  // namespace GameNotifications
