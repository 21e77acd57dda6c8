#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "ui/popups/item_notification.h"
#include "ui/popups/server_notifications.h"

// The larger value is served first.
enum class NotificationPriority { P2, P1, P0 };

// A popup that waits for its turn on the home screen.
struct NotificationObject {
  // Opens the popup and returns it. The queue holds for exactly as long as that object exists, so it goes on
  // however the popup ends; return an absent handle when nothing lasting is shown.
  std::function<engine::Object()> action;
  NotificationPriority priority = NotificationPriority::P2;
};

// Shows the popups that no tap has asked for, one at a time and only at home; applies the server's
// notifications; and announces received items.
class NotificationManager : public engine::Behaviour {
 public:
  // Present while the home scene is.
  static inline engine::Ref<NotificationManager> Instance;

  // From any scene.
  static void SchedulePopup(NotificationObject popup);
  static bool IsNotificationDisplaying();

  void ShowNotifications(const std::vector<NotificationClass>& notifications);
  // From any scene. The server tells each notification once: one that comes while the home scene is away
  // waits for it.
  static void TakeNotifications(const std::vector<NotificationClass>& notifications);

  // Replaces the item toast on screen, if any. `callBack` runs when this one has left.
  void ShowItemNotification(const ItemNotificationData& data, std::function<void()> callBack = {});
  // Toasts to follow the one on screen, and what to do after the last.
  void SetItemNotificationsQueue(const std::vector<ItemNotificationData>& notifications,
                                 std::function<void()> callBack);

 private:
  static void ShowNextPopup();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { ShowNextPopup(); }
  void ShowNextItem();

  engine::Ref<ItemNotification> itemNotification;
  std::deque<ItemNotificationData> itemNotifications;
  std::function<void()> itemNotificationCallBack;
};
