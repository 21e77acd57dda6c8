/*
 * Passes the plug-in's calls on to the centre, while button clicks travel the other way, from the
 * centre through ReportButtonClick to the receiver.
 */
#include "platform/notifications/local_notification_plugin.h"

#include "base/log.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "platform/notifications/desktop_notification_centre.h"

namespace platform {

LocalNotificationPlugin::LocalNotificationPlugin(base::Path dataFolder, DesktopNotificationCentre& centre)
    : dataFolder(std::move(dataFolder)), centre(centre) {
  // The centre keeps this lambda and its pointer to the plug-in, so the plug-in has to live as
  // long as clicks can come. A second plug-in on the same centre would take the handler over.
  centre.SetButtonHandler([this](const std::string& message) { ReportButtonClick(message); });
}

std::string LocalNotificationPlugin::Token() const { return PushTokenOf(dataFolder); }

void LocalNotificationPlugin::InitializeTokenLibrary(
    std::function<void(const std::string& token)> receiveToken) {
  engine::AfterRealSeconds(this, 0, [this, receiveToken] { receiveToken(Token()); });
}

void LocalNotificationPlugin::CancelNotification(int id) { centre.Cancel(id); }

bool LocalNotificationPlugin::AreNotificationsEnabled() const { return centre.MayPost(); }

void LocalNotificationPlugin::OpenNotificationSettings() { centre.OpenNotificationSettings(); }

void LocalNotificationPlugin::SetReceiver(std::function<void(const std::string& message)> newReceiver) {
  receiver = std::move(newReceiver);
}

void LocalNotificationPlugin::ReportButtonClick(const std::string& message) const {
  // A click that comes before SetReceiver is dropped, not kept for later.
  if (receiver) receiver(message);
}

}  // namespace platform
