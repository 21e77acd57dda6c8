#pragma once

#include <functional>
#include <map>
#include <string>

#include <optional>
#include "base/clock.h"

namespace GameNotifications {

// One notification, as the scheduler hands it to the platform and as the platform gives one back.
struct LocalNotification {
  int Id = 0;
  std::string Title;
  std::string Body;
  base::TimePoint FireTime;
  std::map<std::string, std::string> UserInfo;
  std::string SmallIcon = "ic_notification_small";
  std::string LargeIcon = "ic_notification_large";
  std::string ChannelId = "default_channel";
};

// The device's notifications, as the scheduler reaches them.
class INotificationService {
 public:
  using Received = std::function<void(const LocalNotification&)>;

  virtual ~INotificationService() = default;
  virtual void AddOnLocalNotificationReceived(Received handler) = 0;
  virtual void RemoveOnLocalNotificationReceived() = 0;
  virtual void Initialize() = 0;
  virtual void RequestPermission(std::function<void(bool granted)> callback) = 0;
  virtual void ScheduleLocalNotification(const LocalNotification& notification) = 0;
  virtual void CancelLocalNotification(int id) = 0;
  virtual void CancelAllLocalNotifications() = 0;
  virtual void RegisterForRemoteNotifications() = 0;
  virtual std::string GetDeviceToken() = 0;
  virtual bool AreNotificationsEnabled() = 0;
  // The notification whose tap started this run; not one of the Android service's own slots, but what the
  // platform gives at start.
  virtual std::optional<LocalNotification> LaunchNotification() { return std::nullopt; }
};

// A JSON object of strings; anything else reads as an empty map.
std::map<std::string, std::string> ReadUserInfo(const std::string& json);
std::string WriteUserInfo(const std::map<std::string, std::string>& userInfo);

}  // namespace GameNotifications
