/*
 * Answers questions about the launch from values given at construction, and restarts the game by
 * starting its program a second time.
 */
#include "platform/device/app_process.h"

#include <QtCore/QProcess>
#include <QtCore/QStringList>

#include "base/files.h"
#include "base/log.h"
#include "base/qt_strings.h"
#include "engine/application.h"

namespace platform {

std::optional<std::string> LocalAppProcess::StringExtra(std::string_view name) const {
  // An empty text counts as no extra at all.
  if (name == "notification_json_data" && !extras.notificationJsonData.empty())
    return extras.notificationJsonData;
  return std::nullopt;
}

std::optional<int> LocalAppProcess::IntExtra(std::string_view name) const {
  if (name == "notification_id") return extras.notificationId;
  return std::nullopt;
}

void LocalAppProcess::RestartApplication() {
  // Counts requests, including those that fail below.
  restarts += 1;
  if (arguments.empty()) {
    base::log::Warning("The game was not started from a program, so it cannot start itself again");
    return;
  }
  QStringList rest;
  // The first argument is the program itself, so the rest begin at 1.
  for (std::size_t i = 1; i < arguments.size(); ++i) rest << base::ToQString(arguments[i]);
  if (!QProcess::startDetached(base::ToQString(arguments.front()), rest)) {
    base::log::Error("Cannot start the game again");
    return;
  }
  // Reached only once the new process has started, so a failed restart leaves this game running.
  engine::Quit();
}

}  // namespace platform
