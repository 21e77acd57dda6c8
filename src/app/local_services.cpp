#include "app/local_services.h"

#include <QtCore/QProcess>
#include <QtCore/QStringList>

#include "base/qt_strings.h"
#include "platform/notifications/notification_store.h"

#include "engine/application.h"
#include "engine/assets/asset_index.h"
#include "platform/ads/local/local_consent.h"
#include "platform/ads/local/local_max_sdk.h"
#include "platform/ads/local/local_mobile_ads.h"
#include "platform/analytics/local_analytics.h"
#include "platform/device/app_process.h"
#include "platform/device/local_device.h"
#include "platform/identity/local_authentication.h"
#include "platform/identity/local_games_services.h"
#include "platform/notifications/desktop_notification_centre.h"
#include "platform/notifications/local_notification_plugin.h"
#include "platform/notifications/local_notifications.h"
#include "platform/notifications/local_push_messaging.h"
#include "platform/pictures/local_picture_services.h"
#include "platform/remote_config/local_remote_config.h"
#include "platform/review/local_store_review.h"
#include "platform/service.h"
#include "server/content/bot_roster.h"

namespace app {
namespace {

// The stand-in server's bots have their pictures in the storage from the start.
engine::Picture BotPicture(const std::string& key) {
  for (const auto& body : engine::LoadData<server::BotRoster>("Server/Bots").bodies) {
    for (std::size_t i = 0; i < std::min(body.names.size(), body.portraits.size()); ++i) {
      if (key == "bot-profile-names/" + body.names[i] + ".jpg") {
        return engine::Picture::Load("Sprites/Atlases/Matchmaking/" + std::to_string(body.portraits[i]));
      }
    }
  }
  return {};
}

}  // namespace

void InstallLocalServices(const LaunchOptions& options) {
  const base::Path& cloudFolder = options.cloudFolder;
  platform::Install(std::make_unique<platform::LocalAuthentication>());
  platform::Install(std::make_unique<platform::LocalGamesServices>(cloudFolder));
  platform::Install(std::make_unique<platform::LocalPictureStorage>(cloudFolder / "pictures", BotPicture));
  platform::Install(std::make_unique<platform::LocalPictureModeration>());
  platform::Install(std::make_unique<platform::LocalStoreReview>());
  platform::Install(std::make_unique<platform::HttpPictures>());
  platform::Install(std::make_unique<platform::LocalDevice>());
  platform::Install(std::make_unique<platform::LocalAnalytics>());
  platform::Install(std::make_unique<platform::LocalAppEvents>());
  platform::Install(std::make_unique<platform::LocalCrashReports>());
  platform::Install(std::make_unique<platform::LocalAttribution>());
  platform::Install(std::make_unique<platform::LocalRemoteConfig>());
  platform::Install(std::make_unique<platform::LocalConsent>());
  platform::Install(std::make_unique<platform::LocalMaxSdk>());
  platform::Install(std::make_unique<platform::LocalMobileAds>());
  platform::Install(std::make_unique<platform::RecordedLocalNotifications>());
  auto centre = std::make_unique<platform::DesktopNotificationCentre>(engine::DataFolder(),
                                                                      options.localNotificationId);
  platform::Install(std::make_unique<platform::LocalNotificationPlugin>(engine::DataFolder(), *centre));
  platform::Install(std::move(centre));
  platform::Install(std::make_unique<platform::LocalPushMessaging>(engine::DataFolder()));
  platform::Install(std::make_unique<platform::LocalAppProcess>(
      platform::LocalAppProcess::Extras{options.notificationJsonData, options.notificationId},
      options.arguments));
}

void HandOverNotifications(const LaunchOptions& options, base::Path game) {
  if (game.empty()) game = base::ProgramFolder() / "football";
  const platform::NotificationStore store(options.dataFolder);
  if (!store.Settings().allowed || store.Pending().empty()) return;
  QStringList arguments{"--data-dir",
                        QString::fromStdString(std::filesystem::absolute(options.dataFolder).native()),
                        "--game", QString::fromStdString(game.native()), "--"};
  if (options.server)
    arguments << "--server"
              << QString("%1:%2").arg(base::ToQString(options.server->host)).arg(options.server->port);
  if (options.windowSize)
    arguments << "--size" << QString("%1x%2").arg(options.windowSize->x).arg(options.windowSize->y);
  const auto notifier = QString::fromStdString((base::ProgramFolder() / "football-notifier").native());
  if (!QProcess::startDetached(notifier, arguments)) base::log::Error("Cannot start football-notifier");
}

}  // namespace app
