// A desktop notification service for tests, on whatever session bus the environment names. It writes each
// call it gets as a JSON line to the journal file, and reads commands from the command file: "click ID KEY"
// sends ActionInvoked for its own id ID, "dismiss ID" sends NotificationClosed. It prints "ready" once it
// has the service's name.

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTimer>
#include <QtDBus/QDBusConnection>
#include <cstdio>

// Qt exports the slots and signals under the interface named in the class info. Their names and
// argument types form the D-Bus interface, so changing a signature changes what clients can call.
class TestNotifications : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  TestNotifications(QString journal, QString commands)
      : journal(std::move(journal)), commands(std::move(commands)) {}

 public slots:
  uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
              const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout) {
    // With replaces at 0 the first call gets id 1 and the next id 2. A call that replaces 1 gets 1
    // back and uses up no new id.
    const uint id = replaces ? replaces : ++lastId;
    Write({{"call", "Notify"},
           {"id", static_cast<qint64>(id)},
           {"replaces", static_cast<qint64>(replaces)},
           {"app", app},
           {"icon", icon},
           {"summary", summary},
           {"body", body},
           {"actions", QJsonArray::fromStringList(actions)},
           {"desktopEntry", hints.value("desktop-entry").toString()},
           {"timeout", timeout},
           {"time", QDateTime::currentMSecsSinceEpoch()}});
    return id;
  }
  void CloseNotification(uint id) {
    Write({{"call", "CloseNotification"}, {"id", static_cast<qint64>(id)}});
    // Reason 3 is the specification's code for a notification closed by this very call.
    emit NotificationClosed(id, 3);
  }
  QStringList GetCapabilities() { return {"actions", "body"}; }
  // QtDBus sends the return value as the first result and the reference parameters after it, in
  // this order.
  QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
    vendor = "tests";
    version = "1";
    specVersion = "1.2";
    return "test-notifications";
  }

 signals:
  void ActionInvoked(uint id, const QString& key);
  void NotificationClosed(uint id, uint reason);

 public:
  // Reads the whole file again each time and skips the lines already done, so commands must only
  // ever be appended. A file that doesn't exist yet is simply tried again on the next tick.
  void ReadCommands() {
    QFile file(commands);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = done; i < lines.size(); ++i) {
      // The text after the last newline is either empty or half written, so it waits. "click 1 ok"
      // runs only once its line end has arrived.
      if (!lines[i].endsWith('\r') && i == lines.size() - 1) break;  // Not finished yet.
      const QList<QByteArray> words = lines[i].trimmed().split(' ');
      // Counted whether or not the line makes sense, so a malformed command is skipped once and
      // not tried again.
      ++done;
      if (words.size() == 3 && words[0] == "click") emit ActionInvoked(words[1].toUInt(), QString(words[2]));
      if (words.size() == 2 && words[0] == "dismiss") emit NotificationClosed(words[1].toUInt(), 2);
    }
  }

 private:
  void Write(const QJsonObject& entry) {
    QFile file(journal);
    // The file is closed on return, so a reader finds the entry at once. The compact form keeps it
    // on one line.
    if (file.open(QIODevice::Append)) file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
  }

  QString journal;
  QString commands;
  uint lastId = 0;
  qsizetype done = 0;
};

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 3) {
    std::fputs("usage: test-notification-server JOURNAL COMMANDS\n", stderr);
    return 2;
  }
  TestNotifications service(argv[1], argv[2]);
  QDBusConnection bus = QDBusConnection::sessionBus();
  // The object goes first: as soon as the name is taken, clients may call it.
  if (!bus.registerObject("/org/freedesktop/Notifications", &service,
                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
      !bus.registerService("org.freedesktop.Notifications")) {
    std::fputs("test-notification-server: cannot take the service's name\n", stderr);
    return 1;
  }
  QTimer commands;
  QObject::connect(&commands, &QTimer::timeout, [&] { service.ReadCommands(); });
  commands.start(20);
  std::puts("ready");
  // Output to a pipe is buffered, so without the flush a waiting test would not see the word.
  std::fflush(stdout);
  return application.exec();
}

#include "main.moc"
