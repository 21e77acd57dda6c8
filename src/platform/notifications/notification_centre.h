#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/record.h"
#include "platform/service.h"

namespace platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
};

struct NotificationButton {
  std::string key;    // What a click on it reports; "default" stands for the notification itself.
  std::string label;  // In the player's language; empty for the default.
  RECORD_FIELDS(key, label)
};

// One notification as the system keeps it: scheduled, shown, or the one whose tap started the game.
struct SystemNotification {
  int id = 0;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::string channelId;
  // What the game gets back when the notification is delivered or tapped: JSON, or empty.
  std::string intentData;
  std::int64_t fireTime = 0;  // Unix milliseconds.
  std::vector<NotificationButton> buttons;
  // The button that the player clicked, in a notification that comes back.
  std::string clicked;
  // The desktop's own id of it while it is shown there, whichever program showed it.
  std::int64_t desktopId = 0;
  // When a shown one is taken away again, in Unix milliseconds, as a friend's challenge lapses; 0 for never.
  std::int64_t expiresAt = 0;
  RECORD_FIELDS(id, title, text, smallIcon, largeIcon, channelId, intentData, fireTime, buttons, clicked,
                desktopId, expiresAt)
};

// The system's local notifications and its permission to post them, as a phone has them.
class NotificationCentre : public Service {
 public:
  static constexpr char kPostNotifications[] = "android.permission.POST_NOTIFICATIONS";

  struct PermissionAnswer {
    bool granted = false;
    // After a refusal: whether the system would still ask another time.
    bool canAskAgain = false;
  };

  virtual void Initialize() = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Each notification that comes due while the game runs in front, on the main thread, and each that the
  // player taps while it runs.
  virtual void SetDeliveredHandler(std::function<void(const SystemNotification&)> handler) = 0;
  // A later one with the same id replaces it.
  virtual void Send(const SystemNotification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  virtual bool MayPost() const = 0;
  // The tapped notification that started this run, if one did.
  virtual std::optional<SystemNotification> LaunchNotification() const = 0;
  virtual int SdkLevel() const = 0;
  virtual bool IsPermissionGranted(std::string_view permission) const = 0;
  // Asks the player in the system's own dialog, on a later frame.
  virtual void RequestPermission(std::string_view permission,
                                 std::function<void(PermissionAnswer)> answer) = 0;
  // The page of the system's settings where the player turns the game's notifications on or off.
  virtual void OpenNotificationSettings() = 0;
};

}  // namespace platform
