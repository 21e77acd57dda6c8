/*
 * Connects push messaging, the launch intent and the app's life cycle to the game's shared session
 * data. Tokens arrive by two routes, the messaging service and the notification plug-in, and both
 * write UIData::fcmID and then tell the login screen if there is one. Incoming messages become
 * challenge popups, while the data of a notification that launched the game is decoded into
 * UIData::IntentResponse. Callbacks are wrapped in WhileAlive, since they can arrive after their
 * component is gone.
 */
#include "identity/push/push_components.h"

#include "ads_analytics/analytics/device_events.h"
#include "ads_analytics/analytics/game_end_events.h"
#include "base/log.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "net/connection/smart_fox_connection.h"
#include "net/session/ui_login.h"
#include "platform/analytics/attribution.h"
#include "platform/device/app_process.h"
#include "platform/notifications/notification_plugin.h"
#include "social/friends/in_app_notification_manager.h"
#include "ui/home/home_dependency_manager.h"

namespace UIData = DataManager::UIData;

REGISTER_BEHAVIOUR(FirebaseMessaging);
REGISTER_BEHAVIOUR(FirebaseFcmToken);
REGISTER_BEHAVIOUR(IntentDataReceiver);
REGISTER_BEHAVIOUR(AndroidAppProcesses);

namespace {

constexpr char kTokenPreference[] = "fcm_id";
constexpr char kUserIdKey[] = "user_id";

// Without a login screen this does nothing; the token stays in UIData::fcmID.
void SendTokenWhileLoggingIn() {
  if (const auto login = engine::Find<UILogin>()) login->UpdateFCMId();
}

}  // namespace

// FirebaseMessaging

void FirebaseMessaging::OnStart() {
  // A duplicate must not subscribe, or each token and message would be handled twice.
  if (!IsTheInstance()) return;
  base::log::Info("Firebase dependencies check");
  platform::Get<platform::PushMessaging>().CheckDependencies(WhileAlive(this, [this](bool available) {
    if (!available) {
      base::log::Error("Could not resolve all Firebase dependencies: {}", "unavailable");
      return;
    }
    // Subscribing waits for the dependency check to succeed. If the check fails, no token or
    // message reaches this component in this run.
    platform::Get<platform::PushMessaging>().Subscribe(
        WhileAlive(this, [this](const std::string& token) { OnTokenReceived(token); }),
        WhileAlive(this,
                   [this](const platform::PushMessaging::Message& message) { OnMessageReceived(message); }));
  }));
}

void FirebaseMessaging::OnTokenReceived(const std::string& token) {
  UIData::fcmID = token;
  // Also stored in the preferences, which the plug-in's route in FirebaseFcmToken::ReceiveToken
  // does not do.
  engine::prefs::SetString(kTokenPreference, token);
  SendTokenWhileLoggingIn();
}

void FirebaseMessaging::OnMessageReceived(const platform::PushMessaging::Message& message) {
  base::log::Info("Received a new message from: {}", message.from);
  // Without this manager the message is dropped, not kept for later.
  if (!ZureVodorDependencyManager::Instance) return;
  const auto sender = message.data.find(kUserIdKey);
  // A challenge from nobody would open a popup that, unanswered, rejects a challenge for an empty id.
  if (sender == message.data.end() || sender->second.empty()) {
    base::log::Warning("A push message without a sender is dropped");
    return;
  }
  // The lobby may have brought the same challenge already, and its popup is answering it.
  if (const auto& popups = InAppNotificationManager::Instance; popups && !popups->IsShowing(sender->second))
    popups->AddNotification(NotificationPopup::NotificationType::CHALLENGED, sender->second);
}

// FirebaseFcmToken

void FirebaseFcmToken::OnCreate() { engine::KeepAcrossScenes(GetObject()); }

void FirebaseFcmToken::OnStart() {
  platform::Get<platform::NotificationPlugin>().InitializeTokenLibrary(
      WhileAlive(this, [this](const std::string& token) { ReceiveToken(token); }));
}

void FirebaseFcmToken::ReceiveToken(const std::string& token) {
  UIData::fcmID = token;
  // Outside the login screen the token is remembered in the session data and goes no further.
  if (!engine::Find<UILogin>()) return;
  platform::Get<platform::Attribution>().SetPushToken(token);
  SendTokenWhileLoggingIn();
}

void FirebaseFcmToken::OnPause(bool paused) {
  // The plug-in's flag is the opposite of the engine's: paused true means foreground false.
  platform::Get<platform::NotificationPlugin>().SetAppInForeground(!paused);
}

// IntentDataReceiver

void IntentDataReceiver::OnCreate() { engine::KeepAcrossScenes(GetObject()); }

void IntentDataReceiver::OnStart() {
  const auto& process = platform::Get<platform::AppProcess>();
  const std::string json = process.StringExtra("notification_json_data").value_or("");
  // Runs before the check for data, so the notification is taken down even if it brought no JSON.
  // A missing id becomes -1, which the cancel method ignores.
  CancelAndroidNotification(process.IntExtra("notification_id").value_or(-1));
  if (json.empty()) return;
  // Text that cannot be decoded leaves UIData::IntentResponse as it was.
  if (auto response = base::Decode<IntentResponse>(json, "the launch notification"))
    UIData::IntentResponse = *response;
}

void IntentDataReceiver::CancelAndroidNotification(int notificationId) {
  if (notificationId == -1) return;
  platform::Get<platform::NotificationPlugin>().CancelNotification(notificationId);
}

// AndroidAppProcesses

void AndroidAppProcesses::OnCreate() {
  Singleton::OnCreate();
  // The start is reported as an event with paused false, the same as a return from a pause.
  if (IsTheInstance()) FirebaseUtils::DeviceEvents::AppPauseEvent(false);
}

void AndroidAppProcesses::OnPause(bool paused) {
  if (IsTheInstance()) FirebaseUtils::DeviceEvents::AppPauseEvent(paused);
}

void AndroidAppProcesses::OnQuit() {
  if (!IsTheInstance()) return;
  // The connection may be missing or already closed at quit, so both are checked before
  // disconnecting.
  if (const auto& connection = SmartFoxConnection::Connection(); connection && connection->IsConnected())
    connection->Disconnect();
  // Quitting in the middle of a match is reported as a forfeit, with both scores, both players and
  // the room. Quitting from another scene sends no such event.
  if (GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY)) {
    FirebaseUtils::GameForfeitEvent(DataManager::GamePlayData::PlayerTotalGoals,
                                    DataManager::GamePlayData::OpponentTotalGoals, UIData::OUserId,
                                    UIData::user_id, UIData::roomName);
  }
}

void AndroidAppProcesses::RestartApplication() { platform::Get<platform::AppProcess>().RestartApplication(); }
