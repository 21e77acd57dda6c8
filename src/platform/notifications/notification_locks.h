#pragma once

#include <memory>

#include "base/files.h"

namespace platform {

// A lock on one data folder's notifications, held for as long as this object lives: the game takes the
// game's lock while it runs, the notifier the notifier's, so that neither runs twice.
class NotificationLock {
 public:
  enum class Holder { Game, Notifier };

  NotificationLock(const base::Path& dataFolder, Holder holder);
  ~NotificationLock();

  bool IsHeld() const;
  // Whether another process holds that lock now.
  static bool IsTaken(const base::Path& dataFolder, Holder holder);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace platform
