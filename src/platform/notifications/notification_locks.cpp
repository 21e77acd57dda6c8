/*
 * Keeps one lock file for each holder in the notification store's folder, so the game and the
 * notifier can each see whether the other runs.
 */
#include "platform/notifications/notification_locks.h"

#include <QtCore/QLockFile>

#include "base/qt_strings.h"
#include "platform/notifications/notification_store.h"

namespace platform {
namespace {

QString LockPath(const base::Path& dataFolder, NotificationLock::Holder holder) {
  const base::Path folder = NotificationStore::FolderOf(dataFolder);
  std::error_code error;
  // The lock file cannot be created in a folder that does not exist.
  std::filesystem::create_directories(folder, error);
  const char* name = holder == NotificationLock::Holder::Game ? "game.lock" : "notifier.lock";
  return QString::fromStdString((folder / name).native());
}

}  // namespace

struct NotificationLock::Parts {
  explicit Parts(const QString& path) : file(path) {}
  QLockFile file;
  bool held = false;
};

NotificationLock::NotificationLock(const base::Path& dataFolder, Holder holder)
    : parts(std::make_unique<Parts>(LockPath(dataFolder, holder))) {
  // Zero means that age alone does not make a lock stale; Qt's default is 30 seconds, and a game
  // runs longer.
  parts->file.setStaleLockTime(0);
  parts->held = parts->file.tryLock(0);
}

NotificationLock::~NotificationLock() = default;

bool NotificationLock::IsHeld() const { return parts->held; }

bool NotificationLock::IsTaken(const base::Path& dataFolder, Holder holder) {
  // Finds out by taking the lock for a moment, without waiting, and giving it back.
  QLockFile file(LockPath(dataFolder, holder));
  file.setStaleLockTime(0);
  if (!file.tryLock(0)) return true;
  file.unlock();
  return false;
}

}  // namespace platform
