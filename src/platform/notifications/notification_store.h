#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "platform/notifications/notification_centre.h"

namespace platform {

// Where push messages for the game of this data folder arrive: the subfolder named by its push token of
// brellix-football-push, beside the data folders, where football-server --push-dir leaves them.
base::Path PushFolderOf(const base::Path& dataFolder);
// The push token of this install, made on first use and kept in the data folder.
std::string PushTokenOf(const base::Path& dataFolder);
// Whether the game of this data folder has made its push token: only then can a push reach it.
bool HasPushToken(const base::Path& dataFolder);

// The notifications of one data folder, in files that the game and the notifier share: those still to
// come, and those shown on the desktop and not yet taken back. Every change is written before it returns.
class NotificationStore {
 public:
  explicit NotificationStore(base::Path dataFolder);

  static base::Path FolderOf(const base::Path& dataFolder) { return dataFolder / "notifications"; }

  std::vector<SystemNotification> Pending() const;
  std::vector<SystemNotification> Shown() const;
  // Replaces a pending or shown one with the same id.
  void AddPending(const SystemNotification& notification) const;
  // One that is shown at once, such as a push, in place of a pending or shown one with the same id.
  void AddShown(const SystemNotification& notification) const;
  // Moves those due at `now` from pending to shown, and gives them.
  std::vector<SystemNotification> TakeDue(std::int64_t now) const;
  std::optional<SystemNotification> FindShown(int id) const;
  void Remove(int id) const;
  void SetDesktopId(int id, std::int64_t desktopId) const;
  void RemoveAll() const;

  // The system's own notification settings for the game, which the player changes on its settings page.
  struct SystemSettings {
    bool allowed = false;
    int refusals = 0;
    RECORD_FIELDS(allowed, refusals)
  };
  SystemSettings Settings() const;
  void SetSettings(const SystemSettings& settings) const;

  const base::Path& Folder() const { return folder; }

 private:
  struct Lists {
    std::vector<SystemNotification> pending;
    std::vector<SystemNotification> shown;
    RECORD_FIELDS(pending, shown)
  };
  Lists Read() const;
  void Write(const Lists& lists) const;

  base::Path folder;
};

}  // namespace platform
