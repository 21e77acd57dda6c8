/*
 * Declares two notification services behind INotificationService, one over the phone's
 * notifications and one that holds its scheduled ones in memory, plus a manager for push tokens
 * and push messages. Each service has a single slot for a received handler: adding a second
 * handler replaces the first, and removing empties the slot. The manager has no token field of its
 * own; it reads the token from the NotificationSettings that its creator passes in. It is also
 * given a function that accepts a piece of work to run.
 */
#pragma once

#include <map>
#include <string>

#include "identity/notifications/local_notification.h"
#include "identity/notifications/notification_settings.h"

namespace platform {
// A declaration is enough, because the type is used below by reference alone.
struct SystemNotification;
}

namespace GameNotifications {

// Over the phone's own notifications (platform::NotificationCentre).
class AndroidNotificationService final : public INotificationService {
 public:
  static constexpr char DEFAULT_CHANNEL_ID[] = "default_channel";

  void AddOnLocalNotificationReceived(Received handler) override { received = std::move(handler); }
  void RemoveOnLocalNotificationReceived() override { received = nullptr; }
  void Initialize() override;
  void RequestPermission(std::function<void(bool granted)> callback) override;
  void RequestAndroidPermission(const std::string& permission, std::function<void(bool granted)> callback);
  void ScheduleLocalNotification(const LocalNotification& notification) override;
  void CancelLocalNotification(int id) override;
  void CancelAllLocalNotifications() override;
  // Does nothing on this service, and GetDeviceToken returns an empty string, so no token can be
  // waited for here.
  void RegisterForRemoteNotifications() override {}
  std::string GetDeviceToken() override { return {}; }
  bool AreNotificationsEnabled() override;
  std::optional<LocalNotification> LaunchNotification() override;

  void HandleAndroidNotification(const platform::SystemNotification& data);

 private:
  Received received;
  bool _initialized = false;
};

// Keeps what it is given and only logs: for a run without a device.
class EditorNotificationService final : public INotificationService {
 public:
  EditorNotificationService();

  void AddOnLocalNotificationReceived(Received handler) override { received = std::move(handler); }
  void RemoveOnLocalNotificationReceived() override { received = nullptr; }
  void Initialize() override;
  void RequestPermission(std::function<void(bool granted)> callback) override;
  void ScheduleLocalNotification(const LocalNotification& notification) override;
  void SimulateNotificationAfterDelay(const LocalNotification& notification, float delay);
  void CancelLocalNotification(int id) override;
  void CancelAllLocalNotifications() override;
  void RegisterForRemoteNotifications() override;
  std::string GetDeviceToken() override { return _mockToken; }
  // Reports notifications as enabled whatever was answered to RequestPermission.
  bool AreNotificationsEnabled() override { return true; }

  // Hands out the live map, not a copy: it changes with later scheduling and cancelling, and must
  // not be used after the service is gone.
  const std::map<int, LocalNotification>& Scheduled() const { return _scheduledNotifications; }

 private:
  Received received;
  std::string _mockToken;
  // Keyed by notification id, so an id such as 7 can have one entry at most.
  std::map<int, LocalNotification> _scheduledNotifications;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

struct RemoteNotification {
  std::string Title;
  std::string Body;
  std::map<std::string, std::string> Data;
  std::string ImageUrl;
  base::TimePoint ReceivedTime;
};

// Push tokens and push notifications as the facade would take them. Push itself arrives by the messaging
// components; nothing hands a token or a message here yet.
class RemoteNotificationManager {
 public:
  // The settings are kept by reference and must outlive the manager. The enqueue function is moved
  // in and belongs to the manager from then on.
  RemoteNotificationManager(NotificationSettings& settings,
                            std::function<void(std::function<void()>)> enqueue)
      : _settings(settings), _enqueueMainThreadAction(std::move(enqueue)) {}

  void Initialize();
  void Cleanup() {}
  void RegisterForPushNotifications();
  // Returns a copy of the token in the shared settings, so a token changed there directly shows up
  // here too.
  std::string GetPushToken() const { return _settings.DeviceToken; }
  void SetPushToken(const std::string& token);
  void HandleRemoteNotification(const RemoteNotification& notification);
  void ProcessRemoteNotification(const RemoteNotification& notification);

  std::function<void(const std::string&)> OnTokenReceived;
  std::function<void(const RemoteNotification&)> OnRemoteNotificationReceived;

 private:
  static void SendTokenToBackend(const std::string& token);
  static void ProcessDeepLink(const std::string& link);
  static void ProcessNotificationAction(const std::string& action,
                                        const std::map<std::string, std::string>& data);

  NotificationSettings& _settings;
  std::function<void(std::function<void()>)> _enqueueMainThreadAction;
};

}  // namespace GameNotifications
