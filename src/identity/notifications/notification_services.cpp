/*
 * Carries local notifications between the game and the platform's notification centre, imitates
 * that exchange in the editor, and routes remote messages and push tokens. On Android, outgoing
 * notifications are translated for the centre, and delivered ones come back through FromSystem to
 * the `received` callback. The editor service keeps scheduled notifications in a map and fires one
 * from there on request. The remote manager passes its work to the main thread queue, where
 * subscribers are told before the message itself is processed.
 */
#include "identity/notifications/notification_services.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "identity/notifications/firebase_log_events.h"
#include "platform/notifications/notification_centre.h"

namespace GameNotifications {
namespace {

platform::NotificationCentre& Centre() { return platform::Get<platform::NotificationCentre>(); }

// Fills just the fields that the game reads back; icons and channel keep their defaults.
LocalNotification FromSystem(const platform::SystemNotification& data) {
  return {.Id = data.id,
          .Title = data.title,
          .Body = data.text,
          .FireTime = base::FromUnixMilliseconds(data.fireTime),
          .UserInfo = ReadUserInfo(data.intentData)};
}

}  // namespace

// Bad JSON costs the notification its data, not its delivery: the error is logged and the map
// comes back empty. An empty text is the normal form of "no data" and logs nothing.
std::map<std::string, std::string> ReadUserInfo(const std::string& json) {
  if (json.empty()) return {};
  try {
    return base::FromJson<std::map<std::string, std::string>>(base::ParseJson(json));
  } catch (const base::JsonError& error) {
    base::log::Error("Cannot read a notification's data: {}", error.what());
    return {};
  }
}

std::string WriteUserInfo(const std::map<std::string, std::string>& userInfo) {
  return base::Encode(userInfo);
}

// Android.

void AndroidNotificationService::Initialize() {
  // Makes repeated calls harmless, so the channel and the handler are set up once per service.
  if (_initialized) return;
  Centre().Initialize();
  // Android 8 and later drop a notification whose channel doesn't exist, so the default channel
  // must be registered before anything is scheduled on it.
  Centre().RegisterChannel({.id = DEFAULT_CHANNEL_ID,
                            .name = "Default Channel",
                            .description = "Game notifications",
                            .importance = 4});
  Centre().SetDeliveredHandler(
      [this](const platform::SystemNotification& data) { HandleAndroidNotification(data); });
  _initialized = true;
  base::log::Info("Android Notification Service initialized");
}

void AndroidNotificationService::RequestPermission(std::function<void(bool granted)> callback) {
  // Android asks for the notification permission at run time from API level 33. Below that there
  // is no dialog, and the answer is the current setting, given before this method returns.
  if (Centre().SdkLevel() < 33) return callback(AreNotificationsEnabled());
  RequestAndroidPermission(platform::NotificationCentre::kPostNotifications, std::move(callback));
}

void AndroidNotificationService::RequestAndroidPermission(const std::string& permission,
                                                          std::function<void(bool granted)> callback) {
  // A permission already held is answered at once, without a dialog and without a Firebase event;
  // the events below record just the player's fresh answers.
  if (Centre().IsPermissionGranted(permission)) return callback(true);
  // The answer arrives later, so the lambda keeps its own copy of the callback. The caller hears
  // the result before the event is logged.
  Centre().RequestPermission(permission, [callback](platform::NotificationCentre::PermissionAnswer answer) {
    if (answer.granted) {
      base::log::Info("Notification permission granted");
      callback(true);
      FirebaseLogEvents::LogNotificationPermissionGranted();
      return;
    }
    if (answer.canAskAgain)
      base::log::Info("Notification permission denied (can ask again)");
    else
      base::log::Info("Notification permission denied permanently (Don't ask again)");
    callback(false);
    FirebaseLogEvents::LogNotificationPermissionDenied();
  });
}

bool AndroidNotificationService::AreNotificationsEnabled() { return Centre().MayPost(); }

// An empty ChannelId falls back to the default channel. Empty UserInfo travels as an empty string
// rather than as encoded JSON, and ReadUserInfo turns that back into an empty map. Times cross as
// Unix milliseconds in both directions.
void AndroidNotificationService::ScheduleLocalNotification(const LocalNotification& notification) {
  Centre().Send(
      {.id = notification.Id,
       .title = notification.Title,
       .text = notification.Body,
       .smallIcon = notification.SmallIcon,
       .largeIcon = notification.LargeIcon,
       .channelId = notification.ChannelId.empty() ? DEFAULT_CHANNEL_ID : notification.ChannelId,
       .intentData = notification.UserInfo.empty() ? std::string() : WriteUserInfo(notification.UserInfo),
       .fireTime = base::ToUnixMilliseconds(notification.FireTime)});
}

void AndroidNotificationService::CancelLocalNotification(int id) { Centre().Cancel(id); }
void AndroidNotificationService::CancelAllLocalNotifications() { Centre().CancelAll(); }

// Empty when the centre reports no launch notification, which callers must tell apart from a
// notification with empty fields.
std::optional<LocalNotification> AndroidNotificationService::LaunchNotification() {
  const auto launch = Centre().LaunchNotification();
  if (!launch) return std::nullopt;
  return FromSystem(*launch);
}

void AndroidNotificationService::HandleAndroidNotification(const platform::SystemNotification& data) {
  // Without a subscriber the delivered notification is dropped, not kept for later.
  if (received) received(FromSystem(data));
}

// Editor.

EditorNotificationService::EditorNotificationService() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string guid;
  for (int i = 0; i < 32; ++i) {
    // The dashes go in before digits 8, 12, 16 and 20, which gives the usual 8-4-4-4-12 grouping
    // of a GUID.
    if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
    guid += kHex[engine::Rng().Range(0, 16)];
  }
  _mockToken = "editor_test_token_" + guid;
}

void EditorNotificationService::Initialize() { base::log::Info("[Editor] Notification Service Initialized"); }

void EditorNotificationService::RequestPermission(std::function<void(bool granted)> callback) {
  base::log::Info("[Editor] Permission requested - Auto-granted in editor");
  // The callback runs before this method returns, so a caller must be ready for the answer at
  // once.
  callback(true);
}

void EditorNotificationService::ScheduleLocalNotification(const LocalNotification& notification) {
  base::log::Info("[Editor] Local notification scheduled: {} at {}", notification.Title,
                  base::FormatTime(notification.FireTime, "yyyy-MM-dd HH:mm:ss", base::Zone::Local));
  // Scheduling the same id again replaces the earlier notification. No timer starts here;
  // SimulateNotificationAfterDelay is what fires an entry.
  _scheduledNotifications[notification.Id] = notification;
}

void EditorNotificationService::SimulateNotificationAfterDelay(const LocalNotification& notification,
                                                               float delay) {
  // Only the id is taken from the argument. The notification must be in the map when the delay
  // ends, and what fires is the entry as it stands then: rescheduling changes the text and
  // cancelling stops it.
  engine::After(nullptr, delay, [this, id = notification.Id, alive = std::weak_ptr<bool>(alive)] {
    // The service may be destroyed during the delay. This test has to come first, because the map
    // below belongs to it.
    if (alive.expired()) return;
    const auto kept = _scheduledNotifications.find(id);
    if (kept == _scheduledNotifications.end()) return;
    base::log::Info("[Editor] Firing notification: {}", kept->second.Title);
    if (received) received(kept->second);
  });
}

void EditorNotificationService::CancelLocalNotification(int id) {
  // erase returns the number of entries removed, so an unknown id passes silently.
  if (_scheduledNotifications.erase(id)) base::log::Info("[Editor] Cancelled notification: {}", id);
}

void EditorNotificationService::CancelAllLocalNotifications() {
  base::log::Info("[Editor] All notifications cancelled");
  _scheduledNotifications.clear();
}

void EditorNotificationService::RegisterForRemoteNotifications() {
  base::log::Info("[Editor] Registered for remote notifications");
}

// Remote.

void RemoteNotificationManager::Initialize() { base::log::Info("RemoteNotificationManager initialized"); }

void RemoteNotificationManager::RegisterForPushNotifications() {
  if (_settings.NotificationsEnabled)
    base::log::Info("Push notification registration handled by FCMTokenManager");
  else
    base::log::Warning("Notifications are disabled. Request permission first.");
}

void RemoteNotificationManager::SetPushToken(const std::string& token) {
  // The token is stored before the action is queued, so the settings already hold it when
  // OnTokenReceived runs.
  _settings.DeviceToken = token;
  _settings.Save();
  // The action may run after the caller's string is gone, so it captures the token by value.
  _enqueueMainThreadAction([this, token] {
    if (OnTokenReceived) OnTokenReceived(token);
    SendTokenToBackend(token);
  });
}

void RemoteNotificationManager::SendTokenToBackend(const std::string& token) {
  // The token is the key to this player's device: the log says only that one came.
  base::log::Info("A push token of {} characters is ready for the back end", token.size());
}

void RemoteNotificationManager::HandleRemoteNotification(const RemoteNotification& notification) {
  // The notification is copied into the action for the same reason. Subscribers hear of it even
  // when its Data is empty and the processing step then does nothing.
  _enqueueMainThreadAction([this, notification] {
    if (OnRemoteNotificationReceived) OnRemoteNotificationReceived(notification);
    ProcessRemoteNotification(notification);
  });
}

void RemoteNotificationManager::ProcessRemoteNotification(const RemoteNotification& notification) {
  // A message without data logs no click event. With data but no "type", the event is logged as
  // "Unknown".
  if (notification.Data.empty()) return;
  const auto type = notification.Data.find("type");
  FirebaseLogEvents::LogRemoteNotificationClicked(type == notification.Data.end() ? "Unknown" : type->second);
  // A deep link takes precedence: when both "deeplink" and "action" are present, the action is
  // ignored.
  if (const auto link = notification.Data.find("deeplink"); link != notification.Data.end())
    ProcessDeepLink(link->second);
  else if (const auto action = notification.Data.find("action"); action != notification.Data.end())
    ProcessNotificationAction(action->second, notification.Data);
}

void RemoteNotificationManager::ProcessDeepLink(const std::string& link) {
  base::log::Info("Processing deeplink: {}", link);
}

void RemoteNotificationManager::ProcessNotificationAction(const std::string& action,
                                                          const std::map<std::string, std::string>& data) {
  // Tells a missing key from an empty value: an empty "rewardId" still counts as present. A known
  // action that lacks its key logs nothing, so "claim_reward" without "rewardId" doesn't reach the
  // unknown action branch.
  const auto value = [&](const char* key) -> std::optional<std::string> {
    const auto found = data.find(key);
    return found == data.end() ? std::nullopt : std::optional(found->second);
  };
  if (action == "open_store") {
    base::log::Info("Opening store from notification");
  } else if (action == "claim_reward") {
    if (const auto id = value("rewardId")) base::log::Info("Claiming reward from notification: {}", *id);
  } else if (action == "play_level") {
    if (const auto id = value("levelId")) base::log::Info("Loading level from notification: {}", *id);
  } else if (action == "social_invite") {
    if (const auto code = value("inviteCode")) base::log::Info("Processing social invite: {}", *code);
  } else {
    base::log::Info("Unknown notification action: {}", action);
  }
}

}  // namespace GameNotifications
