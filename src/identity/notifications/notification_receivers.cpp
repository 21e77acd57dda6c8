/*
 * Takes the plug-in's messages about clicked notifications and writes them to the log. The button
 * receiver registers with the plug-in when it starts, and its object is kept across scenes so that
 * clicks still reach it after a scene change. The plug-in click handler decodes its message the
 * same way and answers with the activity to open.
 */
#include "identity/notifications/notification_receivers.h"

#include "base/log.h"
#include "engine/scenes.h"
#include "platform/notifications/notification_plugin.h"

namespace GameNotifications {

REGISTER_BEHAVIOUR(NotificationClickHandler);
REGISTER_BEHAVIOUR(NotificationButtonReceiver);

namespace {

NotificationData Read(const std::string& message) {
  // A message that doesn't decode yields empty fields, so callers need no failure branch.
  return base::Decode<NotificationData>(message, "a notification's click").value_or(NotificationData());
}

}  // namespace

void NotificationClickHandler::OnStart() { engine::KeepAcrossScenes(GetObject()); }

void NotificationButtonReceiver::OnCreate() { engine::KeepAcrossScenes(GetObject()); }

void NotificationButtonReceiver::OnStart() {
  // The plug-in holds the receiver beyond this call and the lambda uses `this`, hence the
  // WhileAlive wrapper.
  platform::Get<platform::NotificationPlugin>().SetReceiver(
      base::WhileAlive(this, [this](const std::string& message) { OnNotificationButtonClick(message); }));
}

void NotificationButtonReceiver::OnNotificationButtonClick(const std::string& message) {
  base::log::Info("Notification button clicked: {}", message);
  const NotificationData data = Read(message);
  base::log::Info("{}uid {} click action", data.sender_user_id, data.click_Action);
  base::log::Info("The notification's button reached the game");
}

void NotificationClickReceiver::OnNotificationClick(const NotificationData&) {
  base::log::Info("A notification was clicked");
}

PluginNotificationClickHandler::PendingIntent PluginNotificationClickHandler::OnNotificationClicked(
    const std::string& jsonData) {
  NotificationClickReceiver::OnNotificationClick(Read(jsonData));
  base::log::Info("OnNotificationClicked received ");
  // The same activity is returned whatever the message says.
  return {.package = "com.brellix.football", .activity = "com.brellix.football.MainActivity"};
}

}  // namespace GameNotifications
