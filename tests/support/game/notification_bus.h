#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

// A session bus of the test's own, with a desktop notification service on it that records what it is
// asked to show. Make it before the game: the game's session bus, and every program that the game starts,
// is this one.
class NotificationBus {
 public:
  NotificationBus();
  NotificationBus(const NotificationBus&) = delete;
  ~NotificationBus();

  // The Notify calls so far, oldest first, with the service's own "id" of each.
  std::vector<base::Json> Shown() const;
  std::vector<base::Json> Closed() const;
  // As the player's click on the notification, or on one of its buttons.
  void Click(std::int64_t serviceId, std::string_view key = "default") const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};
