/*
 * Schedules local notifications from the recorded trigger times, and owns the settings, the
 * content handler and the local and remote managers that do the work. The singleton instance
 * builds these parts in OnCreate, and the scheduling methods use them without a null test. Both
 * scheduling passes first check that notifications are allowed, then clear the earlier ones, then
 * read the trigger times. Callbacks hand their work to a locked queue, which OnUpdate empties on
 * the main thread.
 */
#include "identity/notifications/external_notification_manager.h"

#include "ads_analytics/remote_config/remote_config_preferences.h"
#include "base/log.h"
#include "engine/time.h"
#include "platform/notifications/local_notifications.h"

namespace GameNotifications {

REGISTER_BEHAVIOUR(ExternalNotificationManager);

engine::Ref<ExternalNotificationManager> ExternalNotificationManager::Instance() {
  if (const auto& live = Singleton::Instance()) return live;
  engine::CreateObject("ExternalNotificationManager").Add<ExternalNotificationManager>();
  return Singleton::Instance();
}

void ExternalNotificationManager::OnCreate() {
  Singleton::OnCreate();
  // A duplicate object builds nothing, so its pointers stay null. OnUpdate and OnDestroy make the
  // same test for that reason.
  if (IsTheInstance()) Initialize();
}

void ExternalNotificationManager::Initialize() {
  // The settings and the queueing function come first, because both managers are constructed with
  // them.
  _settings = std::make_unique<NotificationSettings>(NotificationSettings::Load());
  _notificationHandler = std::make_unique<NotificationHandler>();
  const auto enqueue = [this](std::function<void()> action) { EnqueueMainThreadAction(std::move(action)); };
  _localNotificationManager = std::make_unique<LocalNotificationManager>(*_settings, enqueue);
  _remoteNotificationManager = std::make_unique<RemoteNotificationManager>(*_settings, enqueue);
  _localNotificationManager->Initialize(CreatePlatformService(), [this](LocalNotification notification) {
    // Only the notification that started the game waits for kLaunchDelay. One that comes while the
    // game runs goes to HandleLocalNotification directly.
    After(kLaunchDelay,
          [this, notification] { _localNotificationManager->HandleLocalNotification(notification); });
  });
  _remoteNotificationManager->Initialize();
}

std::unique_ptr<INotificationService> ExternalNotificationManager::CreatePlatformService() {
  return std::make_unique<AndroidNotificationService>();
}

void ExternalNotificationManager::OnUpdate() {
  if (!IsTheInstance()) return;
  while (true) {
    // The lock is held just long enough to take one action out. The action runs after it is
    // released, because it may call EnqueueMainThreadAction, which locks the same non-recursive
    // mutex. Actions queued meanwhile run in this same loop, so an action that kept queueing
    // itself would never let the frame end.
    std::function<void()> action;
    {
      const std::lock_guard lock(queueLock);
      if (_mainThreadActions.empty()) break;
      action = std::move(_mainThreadActions.front());
      _mainThreadActions.pop_front();
    }
    if (action) action();
  }
}

void ExternalNotificationManager::OnDestroy() {
  if (IsTheInstance() && _localNotificationManager) _localNotificationManager->Cleanup();
}

void ExternalNotificationManager::EnqueueMainThreadAction(std::function<void()> action) {
  const std::lock_guard lock(queueLock);
  _mainThreadActions.push_back(std::move(action));
}

void ExternalNotificationManager::UpdateNotificationTriggerTime(NotificationTypeEnum type,
                                                                base::TimePoint time) {
  platform::Get<platform::LocalNotifications>().UpdateNotificationTriggerTime(type, time);
}

// With kFirstId at 1000, a type whose enum value is 3 gets the id 1003.
int ExternalNotificationManager::IdFor(NotificationTypeEnum type) {
  // One a type: unique within a pass, and the next pass's notification of a type replaces this one's.
  return kFirstId + static_cast<int>(type);
}

void ExternalNotificationManager::ScheduleAllLocalNotifications() {
  // AreNotificationsEnabled is more than a read: it stores the platform's answer in the settings,
  // where ScheduleNotification looks for it later. It is not called when remote config has turned
  // notifications off.
  if (!RemoteConfigPreferences::GetNotificationStatus() ||
      !_localNotificationManager->AreNotificationsEnabled())
    return;
  // This must come before the loop, or it would cancel the notifications just scheduled.
  ClearAllNotificationsAndRelatedData(true);
  base::log::Info("[ExternalNotificationManager] Scheduling all notifications...");
  const auto& triggers = platform::Get<platform::LocalNotifications>();
  const base::TimePoint now = engine::Now();
  for (const auto& entry : NotificationConstants::NotificationClickProbabilities()) {
    const NotificationTypeEnum type = entry.NotificationType;
    const auto time = triggers.TriggerTime(type);
    if (!time) continue;
    const std::string name(platform::NameOf(type));
    base::log::Info("[ExternalNotificationManager] Scheduling notification for type: {}", name);
    // A time equal to now is skipped as well, so only a strictly later one is scheduled.
    if (*time <= now) {
      base::log::Info(
          "[ExternalNotificationManager] Skipping scheduling for type: {} as trigger time is not set or "
          "in the past.",
          name);
      continue;
    }
    const auto content = _notificationHandler->GetNotificationByType(type);
    if (!content) continue;
    // The type's name travels in UserInfo because the click handler gets the type back from that
    // text.
    LocalNotification notification{.Id = IdFor(type),
                                   .Title = content->Title,
                                   .Body = content->Body,
                                   .FireTime = *time,
                                   .UserInfo = {{"type", name}}};
    notification.LargeIcon = content->LargeIcon;
    _localNotificationManager->ScheduleNotification(notification);
  }
}

void ExternalNotificationManager::ClearAllNotificationsAndRelatedData(bool isAddBackDefaultProbability) {
  // Read before CancelAllNotifications below, which also clears the scheduled list in the
  // settings.
  const auto types = _settings->GetScheduleNotificationTypes();
  if (isAddBackDefaultProbability) {
    // A name rejected with invalid_argument is passed over, so it stops neither the updates for
    // the other types nor the cancelling below.
    for (const auto& text : types) {
      try {
        _notificationHandler->UpdateClickProbabilityData(NotificationConstants::GetNotificationType(text),
                                                         kReduceDeltaOnNotificationFire);
      } catch (const std::invalid_argument&) {
      }
    }
  }
  LocalNotificationClickProcessor::ResetNotificationClickState();
  _localNotificationManager->CancelAllNotifications();
}

// Schedules at most one notification: for the first type whose trigger time lies inside the window
// and which has content to show.
void ExternalNotificationManager::ScheduleLocalNotification(int bestEngagementHour) {
  if (!RemoteConfigPreferences::GetNotificationStatus() ||
      !_localNotificationManager->AreNotificationsEnabled()) {
    base::log::Info("Notifications are disabled or not allowed by remote config.");
    return;
  }
  ClearAllNotificationsAndRelatedData(true);
  const base::TimePoint now = engine::Now();
  // Counts the hours from the local hour to bestEngagementHour, across midnight if need be. At 22
  // with a best hour of 8, (8 - 22 + 24) % 24 gives 10. Adding 24 keeps the result from going
  // negative for hours 0 to 23.
  int window = (bestEngagementHour - std::stoi(base::FormatTime(now, "HH", base::Zone::Local)) + 24) % 24;
  // The same hour means a full day ahead. A window of 0 would match no trigger time, since hours
  // cannot be both at least 0 and below 0.
  if (window == 0) window = 24;
  const auto& triggers = platform::Get<platform::LocalNotifications>();
  for (const auto& entry : NotificationConstants::NotificationClickProbabilities()) {
    const auto time = triggers.TriggerTime(entry.NotificationType);
    if (!time) continue;
    // The cast drops the part of an hour: with a window of 10, a trigger 9 h 50 min ahead counts
    // as 9 and fits, while one 10 h 5 min ahead counts as 10 and does not.
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(*time - now).count();
    // A type without content returns false, and the search goes on with the next one.
    if (hours >= 0 && hours < window && ScheduleLocalNotification(entry.NotificationType, window)) return;
  }
}

// Fires deltaTimeInHours from now, not at the type's own trigger time: 10 hours become 600
// minutes. True means that content was found and handed on, not that the local manager accepted
// it.
bool ExternalNotificationManager::ScheduleLocalNotification(NotificationTypeEnum notificationType,
                                                            int deltaTimeInHours) {
  const int minutes = deltaTimeInHours * 60;
  const auto content = _notificationHandler->GetNextNotificationContent(notificationType, minutes);
  if (!content) return false;
  base::log::Info("[NotificationManager] NotificationContent: {}", content->Body);
  LocalNotification notification{.Id = IdFor(notificationType),
                                 .Title = content->Title,
                                 .Body = content->Body,
                                 .FireTime = engine::Now() + std::chrono::minutes(minutes),
                                 .UserInfo = {{"type", std::string(platform::NameOf(notificationType))}}};
  notification.LargeIcon = content->LargeIcon;
  _localNotificationManager->ScheduleNotification(notification);
  return true;
}

void ExternalNotificationManager::OnEnableNotificationsClicked() {
  base::log::Info("Requesting notification permission...");
  RequestNotificationPermission([this](bool granted) {
    if (granted)
      _remoteNotificationManager->RegisterForPushNotifications();
    else
      base::log::Info("User denied notifications");
  });
}

void ExternalNotificationManager::RequestNotificationPermission(std::function<void(bool)> callback) {
  _localNotificationManager->RequestPermission([this, callback](bool granted) {
    // The answer is queued so that the settings and both callbacks are used from OnUpdate,
    // whichever thread the platform answers on. The setting is saved first, so the callbacks
    // already see the new value.
    EnqueueMainThreadAction([this, callback, granted] {
      _settings->NotificationsEnabled = granted;
      _settings->Save();
      if (OnPermissionStatusChanged) OnPermissionStatusChanged(granted);
      if (callback) callback(granted);
    });
  });
}

bool ExternalNotificationManager::AreNotificationsEnabled() {
  return _localNotificationManager->AreNotificationsEnabled();
}

}  // namespace GameNotifications
