/*
 * Fills the platform's set of services with those that run on this machine, and passes
 * notifications on to a separate program once the game is over. Installation first works out the
 * shared paths: accounts and pictures lie beside the cloud folder, and invite links go by the
 * folder that holds the data folders. Some services keep hold of others, so the order in which
 * they are built and installed matters. The hand-over reads the notification store and starts the
 * notifier with arguments that it can later give back to the game.
 */
#include "app/local_services.h"

#include <QStandardPaths>
#include <QtCore/QProcess>
#include <QtCore/QStringList>

#include "base/qt_strings.h"
#include "engine/application.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/localisation.h"
#include "platform/ads/local/local_consent.h"
#include "platform/ads/local/local_max_sdk.h"
#include "platform/ads/local/local_mobile_ads.h"
#include "platform/analytics/local_analytics.h"
#include "platform/device/app_process.h"
#include "platform/device/local_device.h"
#include "platform/device/local_geolocation.h"
#include "platform/identity/local_authentication.h"
#include "platform/identity/local_games_services.h"
#include "platform/identity/local_social_login.h"
#include "platform/notifications/desktop_notification_centre.h"
#include "platform/notifications/local_notification_plugin.h"
#include "platform/notifications/local_notifications.h"
#include "platform/notifications/local_push_messaging.h"
#include "platform/notifications/notification_store.h"
#include "platform/pictures/local_gallery_picker.h"
#include "platform/pictures/local_picture_services.h"
#include "platform/remote_config/local_remote_config.h"
#include "platform/review/local_store_review.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "platform/sharing/local_sharing.h"
#include "server/content/bot_roster.h"

namespace app {
namespace {

// The stand-in server's bots have their pictures in the storage from the start: an opponent's under his name,
// a friend's under his id, as his profile names it.
engine::Picture BotPicture(const std::string& key) {
  for (const auto& body : engine::LoadData<server::BotRoster>("Server/Bots").bodies) {
    // Stops at the shorter list, so a name without a portrait is passed over: with three names and
    // two portraits, only the first two names can match.
    for (std::size_t i = 0; i < std::min(body.names.size(), body.portraits.size()); ++i) {
      const std::string& name = body.names[i];
      // A bot called Max matches "bot-profile-names/Max.jpg", or "user-profile-images/" followed
      // by his id, which takes no extension.
      if (key == "bot-profile-names/" + name + ".jpg" ||
          key == "user-profile-images/" + server::BotId(name)) {
        return engine::Picture::Load("Sprites/Atlases/Matchmaking/" + std::to_string(body.portraits[i]));
      }
    }
  }
  // A key that belongs to no bot gives an empty picture, not an error.
  return {};
}

}  // namespace

void InstallLocalServices(const LaunchOptions& options) {
  const base::Path& cloudFolder = options.cloudFolder;
  const base::Path dataFolder = engine::DataFolder();
  // The social network's accounts are the machine's, as the cloud is: its file lies beside the cloud folder.
  const base::Path cloud = cloudFolder.lexically_normal();
  // A path that ends in a slash has no file name, so the slash is dropped before the parent is
  // taken: /home/max/cloud and /home/max/cloud/ both put the file in /home/max. Without that step
  // the second would put it inside the cloud folder.
  auto& accounts =
      static_cast<platform::LocalSocialLogin&>(platform::Install(std::make_unique<platform::LocalSocialLogin>(
          (cloud.has_filename() ? cloud : cloud.parent_path()).parent_path() /
              "brellix-football-accounts.json",
          dataFolder / "social_login.json")));
  // The callback holds a reference to the login service, not a copy, so that service has to stay
  // installed for as long as tokens are looked up through it.
  platform::Install(std::make_unique<platform::LocalAuthentication>(
      [&accounts](const std::string& token) { return accounts.UserOf(token); }));
  platform::Install(std::make_unique<platform::LocalGamesServices>(cloudFolder));
  // The bucket of pictures is the machine's too, so that the games on it see each other's pictures.
  platform::Install(std::make_unique<platform::LocalPictureStorage>(
      (cloud.has_filename() ? cloud : cloud.parent_path()).parent_path() / "brellix-football-pictures",
      BotPicture, cloudFolder / "pictures"));
  platform::Install(std::make_unique<platform::LocalPictureModeration>());
  platform::Install(std::make_unique<platform::LocalStoreReview>());
  platform::Install(std::make_unique<platform::HttpPictures>());
  platform::Install(std::make_unique<platform::LocalDevice>());
  platform::Install(std::make_unique<platform::LocalGeolocation>());
  platform::Install(std::make_unique<platform::LocalAnalytics>());
  platform::Install(std::make_unique<platform::LocalAppEvents>());
  platform::Install(std::make_unique<platform::LocalCrashReports>());
  platform::Install(std::make_unique<platform::LocalAttribution>());
  platform::Install(std::make_unique<platform::LocalRemoteConfig>());
  // The cast goes back to the type that was just built, because the flag below is a field of that
  // type. An unset variable leaves consent required; only the exact text 0 turns it off.
  auto& consent =
      static_cast<platform::LocalConsent&>(platform::Install(std::make_unique<platform::LocalConsent>()));
  // FOOTBALL_CONSENT_REQUIRED=0 plays a country that asks for no consent, and so offers no privacy options.
  consent.isRequiredHere = qgetenv("FOOTBALL_CONSENT_REQUIRED") != "0";
  platform::Install(std::make_unique<platform::LocalMaxSdk>());
  platform::Install(std::make_unique<platform::LocalMobileAds>());
  platform::Install(std::make_unique<platform::RecordedLocalNotifications>());
  platform::Install(std::make_unique<platform::LocalGalleryPicker>(std::vector<base::Path>{
      QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString(),
      dataFolder / "gallery"}));
  platform::Install(std::make_unique<platform::ClipboardSharing>());
  // The games of this machine keep their data folders side by side, and share the links beside them.
  const base::Path ownFolder = dataFolder.lexically_normal();
  // The trailing slash is dropped here too: /data/one/ gives /data, which a game with its data in
  // /data/two also arrives at, so both look for links in the same place.
  const base::Path dataRoot = (ownFolder.has_filename() ? ownFolder : ownFolder.parent_path()).parent_path();
  platform::Install(std::make_unique<platform::LocalInviteLinks>(dataRoot, dataFolder,
                                                                 platform::Setting("invite_link_prefix")));
  // Kept in a local until the two services below have their pointers to it. The move into Install
  // changes the owner but not the object's address, so those pointers stay good. After the move
  // the local is null, so nothing may use it from there on.
  auto centre = std::make_unique<platform::DesktopNotificationCentre>(engine::DataFolder(),
                                                                      options.localNotificationId);
  platform::Install(std::make_unique<platform::LocalNotificationPlugin>(engine::DataFolder(), *centre));
  platform::Install(std::make_unique<platform::LocalPushMessaging>(engine::DataFolder(), centre.get()));
  platform::Install(std::move(centre));
  platform::Install(std::make_unique<platform::LocalAppProcess>(
      platform::LocalAppProcess::Extras{options.notificationJsonData, options.notificationId},
      options.arguments));
}

// The notifier is started detached, so it lives on when this process ends. A failed start is
// logged and otherwise passes without notice to the caller.
void HandOverNotifications(const LaunchOptions& options, base::Path game) {
  if (game.empty()) game = base::ProgramFolder() / "football";
  const platform::NotificationStore store(options.dataFolder);
  // With a push token, a friend's challenge can come at any time, and the notifier watches for it.
  const bool pushesCanCome = platform::HasPushToken(options.dataFolder);
  if (!store.Settings().allowed || (store.Pending().empty() && !pushesCanCome)) return;
  // What stands before the bare "--" is for the notifier itself. What follows reaches it as
  // positional arguments, which it puts on the game's command line on a click. The game's own
  // options must therefore be added after the "--", or the notifier would stop at them as unknown.
  QStringList arguments{
      "--data-dir", QString::fromStdString(std::filesystem::absolute(options.dataFolder).native()),
      "--game",     QString::fromStdString(game.native()),
      "--language", base::ToQString(engine::SelectedLocale()),
      "--"};
  if (options.server)
    arguments << "--server"
              << QString("%1:%2").arg(base::ToQString(options.server->host)).arg(options.server->port);
  // A size of 1280 by 720 is passed on as "1280x720"; with none set, the option is left out.
  if (options.windowSize)
    arguments << "--size" << QString("%1x%2").arg(options.windowSize->x).arg(options.windowSize->y);
  const auto notifier = QString::fromStdString((base::ProgramFolder() / "football-notifier").native());
  if (!QProcess::startDetached(notifier, arguments)) base::log::Error("Cannot start football-notifier");
}

}  // namespace app
