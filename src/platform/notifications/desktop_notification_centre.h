#pragma once

#include <memory>
#include <optional>

#include "platform/notifications/desktop_bus.h"
#include "platform/notifications/notification_centre.h"
#include "platform/notifications/notification_locks.h"
#include "platform/notifications/notification_store.h"

namespace platform {

// The phone's notification centre on a desktop. Scheduled notifications wait in the data folder; while the
// game runs they come due on its clock, as the delivered event when the game is in front and on the desktop
// when it is not. The permission is kept in the data folder too; the system's question and its settings page
// are drawn over the game.
class DesktopNotificationCentre final : public NotificationCentre {
 public:
  // `launchedBy`: the id of the notification whose click started the game.
  DesktopNotificationCentre(const base::Path& dataFolder, std::optional<int> launchedBy);
  ~DesktopNotificationCentre() override;

  void Initialize() override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void SetDeliveredHandler(std::function<void(const SystemNotification&)> handler) override;
  void Send(const SystemNotification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override;
  bool MayPost() const override;
  std::optional<SystemNotification> LaunchNotification() const override { return launch; }
  int SdkLevel() const override { return 33; }
  bool IsPermissionGranted(std::string_view permission) const override;
  void RequestPermission(std::string_view permission, std::function<void(PermissionAnswer)> answer) override;
  void OpenNotificationSettings() override;

  // A friend's challenge that a push brought while the game is away: the system shows it, with its buttons.
  void ShowPushed(const SystemNotification& notification);
  // Where a click on a pushed challenge's button goes, as the plug-in's one JSON text for it.
  void SetButtonHandler(std::function<void(const std::string& message)> handler) {
    buttonClicked = std::move(handler);
  }

  // The system's own switch for the game's notifications.
  void SetAllowed(bool allowed) const;
  bool IsAllowed() const { return store.Settings().allowed; }
  // Whether the desktop can show anything at all.
  bool HasDesktop() const { return bus.IsAvailable(); }
  const NotificationStore& Store() const { return store; }

  // Shows one on the desktop now; the notifier does the same with what it took over.
  static bool ShowOnDesktop(DesktopBus& bus, const NotificationStore& store,
                            const SystemNotification& notification);

 private:
  void Poll();
  void Deliver(SystemNotification notification);
  void OnClick(int id, const std::string& key);
  void TakeAwayLapsed(std::int64_t now);

  NotificationStore store;
  // While the game runs, the notifier leaves its notifications to it.
  NotificationLock gameLock;
  DesktopBus bus{"Brellix Football"};
  std::optional<SystemNotification> launch;
  std::function<void(const SystemNotification&)> delivered;
  std::function<void(const std::string&)> buttonClicked;
  bool initialized = false;
};

// Where a notification's icon lies, by its name; empty when there is no such picture.
base::Path NotificationIcon(std::string_view name);

}  // namespace platform
