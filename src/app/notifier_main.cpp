// football-notifier: stands in for the phone's system while the game is closed. It takes over the local
// notifications that the game leaves pending when it quits and shows each on the desktop when it is due; and,
// when the install has a push token, it watches the install's push folder and shows a friend's challenge at
// once. A click starts the game with what the notification hands it. It ends as soon as the game runs again,
// and, when it watches no pushes, once nothing is pending or shown.

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <cstdio>
#include <cstdlib>

#include "base/clock.h"
#include "base/log.h"
#include "base/qt_strings.h"
#include "engine/assets/localisation.h"
#include "platform/notifications/desktop_notification_centre.h"
#include "platform/notifications/local_push_messaging.h"
#include "platform/notifications/notification_locks.h"
#include "platform/notifications/notification_store.h"
#include "platform/notifications/pushed_challenges.h"

namespace {

namespace pushed = platform::pushed_challenges;

// While a notification is pending, so that it shows on time.
constexpr int kPendingTickMilliseconds = 250;
// Otherwise only the game's return and a lost watch of the push folder are looked for.
constexpr int kIdleTickMilliseconds = 1000;

struct Notifier {
  base::Path dataFolder;
  QString game;
  QStringList gameArguments;
  bool watchesPushes = false;
  platform::NotificationStore store{dataFolder};
  platform::DesktopBus bus{"Brellix Football"};
  base::SystemClock clock;
  QFileSystemWatcher pushWatch{};
  QTimer timer{};

  void StartGame(const QStringList& launchOptions) {
    QStringList arguments = gameArguments;
    arguments << "--data-dir" << QString::fromStdString(dataFolder.native()) << launchOptions;
    if (!QProcess::startDetached(game, arguments)) base::log::Error("Cannot start the game");
    QCoreApplication::quit();
  }

  bool GameRuns() const {
    return platform::NotificationLock::IsTaken(dataFolder, platform::NotificationLock::Holder::Game);
  }

  void OnClick(int id, const std::string& key) {
    const auto notification = store.FindShown(id);
    if (!notification || !pushed::IsOne(*notification)) {
      base::log::Info("Notification {} clicked ({})", id, key);
      return StartGame({"--local-notification", QString::number(id)});
    }
    const auto launchData = pushed::LaunchDataOf(*notification, key);
    if (!launchData) {
      base::log::Info("The challenge of notification {} is rejected", id);
      bus.Close(id);
      store.Remove(id);
      return;
    }
    base::log::Info("The challenge of notification {} is taken up ({})", id, key);
    StartGame(
        {"--notification-json-data", base::ToQString(*launchData), "--notification-id", QString::number(id)});
  }

  // Each push is shown as it comes; the game would take those that come once it runs.
  void TakePushes() {
    if (!watchesPushes || GameRuns()) return;
    // The server makes the folder with the first push to it; till then the ticks look for it.
    const base::Path folder = platform::PushFolderOf(dataFolder);
    std::error_code error;
    if (pushWatch.directories().isEmpty() && std::filesystem::is_directory(folder, error))
      pushWatch.addPath(QString::fromStdString(folder.native()));
    for (const auto& message : platform::LocalPushMessaging::TakeMessages(folder)) {
      const auto notification = pushed::NotificationOf(message, store, base::ToUnixMilliseconds(clock.Now()));
      if (!notification) {
        base::log::Warning("A push message without a sender is dropped");
        continue;
      }
      store.AddShown(*notification);
      if (!platform::DesktopNotificationCentre::ShowOnDesktop(bus, store, *notification))
        store.Remove(notification->id);
    }
  }

  // A challenge that has run out on the server can no longer be taken up.
  void TakeAwayLapsed() {
    const std::int64_t now = base::ToUnixMilliseconds(clock.Now());
    for (const auto& notification : store.Shown()) {
      if (!pushed::HasLapsed(notification, now)) continue;
      base::log::Info("The challenge of notification {} has lapsed", notification.id);
      bus.CloseDesktopId(notification.desktopId);
      store.Remove(notification.id);
    }
  }

  void Tick() {
    if (!bus.IsAvailable()) {
      base::log::Info("The desktop's notification service is gone");
      return QCoreApplication::quit();
    }
    if (GameRuns()) {
      base::log::Info("The game runs again and takes its notifications back");
      return QCoreApplication::quit();
    }
    for (const auto& notification : store.TakeDue(base::ToUnixMilliseconds(clock.Now()))) {
      if (!platform::DesktopNotificationCentre::ShowOnDesktop(bus, store, notification))
        store.Remove(notification.id);
    }
    TakePushes();
    TakeAwayLapsed();
    const auto pending = store.Pending();
    if (!watchesPushes && pending.empty() && store.Shown().empty()) return QCoreApplication::quit();
    timer.start(pending.empty() ? kIdleTickMilliseconds : kPendingTickMilliseconds);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Shows Brellix Football's notifications while the game is closed.");
  const QCommandLineOption dataDir("data-dir", "The game's data folder.", "DIR");
  const QCommandLineOption game("game", "The game program to start on a click.", "PROGRAM");
  const QCommandLineOption language("language", "The language of the notifications that it writes.", "CODE");
  parser.addHelpOption();
  parser.addOptions({dataDir, game, language});
  parser.addPositionalArgument("ARGUMENTS", "What the game is started with, after --.");
  parser.process(application);
  if (!parser.isSet(dataDir)) {
    std::fputs("football-notifier: give the game's --data-dir.\n", stderr);
    return EXIT_FAILURE;
  }

  const base::Path folder = parser.value(dataDir).toStdString();
  const platform::NotificationLock lock(folder, platform::NotificationLock::Holder::Notifier);
  if (!lock.IsHeld()) return EXIT_SUCCESS;  // Another notifier has them already.
  if (parser.isSet(language) && !engine::SelectLocale(parser.value(language).toStdString()))
    base::log::Warning("There are no texts in {}", parser.value(language).toStdString());

  Notifier notifier{
      .dataFolder = folder,
      .game = parser.isSet(game) ? parser.value(game) : QCoreApplication::applicationDirPath() + "/football",
      .gameArguments = parser.positionalArguments(),
      .watchesPushes = platform::HasPushToken(folder)};
  if (!notifier.bus.IsAvailable()) return EXIT_SUCCESS;
  notifier.bus.onAction = [&](int id, const std::string& key) { notifier.OnClick(id, key); };
  notifier.bus.onClosed = [&](int id) { notifier.store.Remove(id); };
  QObject::connect(&notifier.pushWatch, &QFileSystemWatcher::directoryChanged,
                   [&] { notifier.TakePushes(); });

  notifier.timer.setSingleShot(true);
  QObject::connect(&notifier.timer, &QTimer::timeout, [&] { notifier.Tick(); });
  notifier.timer.start(0);  // In the event loop, which a quit needs.
  return application.exec();
}
