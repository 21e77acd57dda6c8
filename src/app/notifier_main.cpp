// football-notifier: takes over the local notifications that the game leaves pending when it quits, shows
// each on the desktop when it is due, and starts the game when the player clicks one. It ends once nothing
// is pending or shown, or as soon as the game runs again.

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <cstdio>
#include <cstdlib>

#include "base/clock.h"
#include "base/log.h"
#include "base/qt_strings.h"
#include "platform/notifications/desktop_notification_centre.h"
#include "platform/notifications/notification_locks.h"
#include "platform/notifications/notification_store.h"

namespace {

constexpr int kTickMilliseconds = 250;

struct Notifier {
  base::Path dataFolder;
  QString game;
  QStringList gameArguments;
  platform::NotificationStore store{dataFolder};
  platform::DesktopBus bus{"Brellix Football"};
  base::SystemClock clock;

  void StartGame(int id) {
    QStringList arguments = gameArguments;
    arguments << "--data-dir" << QString::fromStdString(dataFolder.native()) << "--local-notification"
              << QString::number(id);
    if (!QProcess::startDetached(game, arguments)) base::log::Error("Cannot start the game");
    QCoreApplication::quit();
  }

  void Tick() {
    if (!bus.IsAvailable()) {
      base::log::Info("The desktop's notification service is gone");
      return QCoreApplication::quit();
    }
    if (platform::NotificationLock::IsTaken(dataFolder, platform::NotificationLock::Holder::Game)) {
      base::log::Info("The game runs again and takes its notifications back");
      return QCoreApplication::quit();
    }
    for (const auto& notification : store.TakeDue(base::ToUnixMilliseconds(clock.Now()))) {
      if (!platform::DesktopNotificationCentre::ShowOnDesktop(bus, store, notification))
        store.Remove(notification.id);
    }
    if (store.Pending().empty() && store.Shown().empty()) QCoreApplication::quit();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Shows Brellix Football's notifications while the game is closed.");
  const QCommandLineOption dataDir("data-dir", "The game's data folder.", "DIR");
  const QCommandLineOption game("game", "The game program to start on a click.", "PROGRAM");
  parser.addHelpOption();
  parser.addOptions({dataDir, game});
  parser.addPositionalArgument("ARGUMENTS", "What the game is started with, after --.");
  parser.process(application);
  if (!parser.isSet(dataDir)) {
    std::fputs("football-notifier: give the game's --data-dir.\n", stderr);
    return EXIT_FAILURE;
  }

  const base::Path folder = parser.value(dataDir).toStdString();
  const platform::NotificationLock lock(folder, platform::NotificationLock::Holder::Notifier);
  if (!lock.IsHeld()) return EXIT_SUCCESS;  // Another notifier has them already.

  Notifier notifier{
      .dataFolder = folder,
      .game = parser.isSet(game) ? parser.value(game) : QCoreApplication::applicationDirPath() + "/football",
      .gameArguments = parser.positionalArguments()};
  if (!notifier.bus.IsAvailable()) return EXIT_SUCCESS;
  notifier.bus.onAction = [&](int id, const std::string& key) {
    base::log::Info("Notification {} clicked ({})", id, key);
    notifier.StartGame(id);
  };
  notifier.bus.onClosed = [&](int id) { notifier.store.Remove(id); };

  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { notifier.Tick(); });
  timer.start(kTickMilliseconds);
  notifier.Tick();
  return application.exec();
}
