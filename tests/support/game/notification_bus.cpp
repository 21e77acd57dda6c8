/*
 * Runs a private dbus-daemon and a test notification service as child processes. The two sides
 * talk through files in a temporary folder: the service's journal is parsed again at each Shown or
 * Closed, and Click appends to a command file.
 */
#include "support/game/notification_bus.h"

#include <QtCore/QProcess>
#include <cstdlib>
#include <stdexcept>

#include "base/files.h"
#include "base/text.h"
#include "support/temporary_folder.h"

// The folder is declared first and so destroyed last, after both processes that use it.
struct NotificationBus::Parts {
  TemporaryFolder folder;
  QProcess daemon;
  QProcess service;

  base::Path Journal() const { return folder.Path() / "journal.jsonl"; }
  base::Path Commands() const { return folder.Path() / "commands.txt"; }

  std::vector<base::Json> Calls(std::string_view name) const {
    std::vector<base::Json> calls;
    // A journal that does not exist yet reads as no calls.
    const std::string text = base::ReadFile(Journal()).value_or("");
    for (const auto& line : base::Split(text, '\n')) {
      if (line.empty()) continue;
      base::Json call = base::ParseJson(line);
      if (call["call"] == name) calls.push_back(std::move(call));
    }
    return calls;
  }
};

NotificationBus::NotificationBus() : parts(std::make_unique<Parts>()) {
  // Without --nofork the daemon would leave this process's care, and kill would miss it. The
  // address comes on standard output, where readLine finds it.
  parts->daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
  if (!parts->daemon.waitForReadyRead(5000)) throw std::runtime_error("dbus-daemon did not start");
  const std::string address = parts->daemon.readLine().trimmed().toStdString();
  if (address.empty()) throw std::runtime_error("dbus-daemon gave no address");
  // Must come before the service starts, as a child process inherits the environment of that
  // moment.
  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);

  base::WriteFile(parts->Commands(), "");
  parts->service.start(QString::fromStdString((base::ProgramFolder() / "test-notification-server").native()),
                       {QString::fromStdString(parts->Journal().native()),
                        QString::fromStdString(parts->Commands().native())});
  if (!parts->service.waitForReadyRead(5000) || !parts->service.readLine().startsWith("ready"))
    throw std::runtime_error("The test notification service did not start");
}

NotificationBus::~NotificationBus() {
  // The service goes first, while the bus it is connected to still stands.
  for (QProcess* process : {&parts->service, &parts->daemon}) {
    process->kill();
    process->waitForFinished(3000);
  }
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

std::vector<base::Json> NotificationBus::Shown() const { return parts->Calls("Notify"); }
std::vector<base::Json> NotificationBus::Closed() const { return parts->Calls("CloseNotification"); }

void NotificationBus::Click(std::int64_t serviceId, std::string_view key) const {
  // Click(3) appends the line "click 3 default".
  base::AppendToFile(parts->Commands(), "click " + std::to_string(serviceId) + " " + std::string(key) + "\n");
}
