/*
 * Runs two separate lines. Popups wait in a static priority queue, and ShowNextPopup, called each
 * frame and after each scheduling, opens one when the home scene is there and the last popup's
 * object is gone. Item toasts wait in the instance's own deque and advance when the toast on
 * screen calls back at its exit.
 */
#include "ui/popups/notification_manager.h"

#include "core/records/asset_keys/prefabs.h"
#include "core/scenes/game_scene_manager.h"
#include "core/utils/priority_queue.h"
#include "ui/popups/dependency_manager.h"

REGISTER_BEHAVIOUR(NotificationManager);

namespace {

// Both outlive the home scene: popups are scheduled from everywhere.
PriorityQueue<NotificationObject, NotificationPriority> ScheduledNotification;
engine::Object displayed;
std::vector<NotificationClass> heldNotifications;

}  // namespace

void NotificationManager::OnCreate() {
  // The first instance stays and a later one removes itself.
  if (Instance) return Remove();
  Instance = this;
}

// Once the rest of the home scene is there to show them.
void NotificationManager::OnStart() { ShowNotifications(std::exchange(heldNotifications, {})); }

void NotificationManager::SchedulePopup(NotificationObject popup) {
  const NotificationPriority priority = popup.priority;
  ScheduledNotification.Enqueue(std::move(popup), priority);
  ShowNextPopup();
}

bool NotificationManager::IsNotificationDisplaying() { return static_cast<bool>(displayed); }

void NotificationManager::ShowNextPopup() {
  // An action may schedule another popup, which has to wait for it.
  static bool isOpening = false;
  if (!Instance || !GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_START)) return;
  // Set only after the check for the home scene, whose early return would otherwise leave the flag
  // on and block the queue.
  if (std::exchange(isOpening, true)) return;
  // An action that returns an absent handle does not hold the queue: if the first of three does
  // so, the second opens in the same call and the third waits.
  while (!displayed && !ScheduledNotification.IsEmpty()) {
    const NotificationObject next = ScheduledNotification.Dequeue();
    if (next.action) base::log::Guard("A queued popup", [&] { displayed = next.action(); });
  }
  isOpening = false;
}

void NotificationManager::ShowNotifications(const std::vector<NotificationClass>& notifications) {
  std::ranges::for_each(notifications, SetNotification);
}

void NotificationManager::TakeNotifications(const std::vector<NotificationClass>& notifications) {
  if (Instance) return Instance->ShowNotifications(notifications);
  heldNotifications.insert(heldNotifications.end(), notifications.begin(), notifications.end());
}

void NotificationManager::ShowItemNotification(const ItemNotificationData& data,
                                               std::function<void()> callBack) {
  if (!itemNotification) {
    itemNotification = engine::Instantiate<ItemNotification>(
        Prefabs::ITEM_NOTIFICATION, UI::DependencyManager::instance->uiFeedbackParent);
  }
  itemNotification->Show(data, [this, callBack = std::move(callBack)] {
    // The member is emptied before ShowNextItem, which would otherwise refill the toast being
    // destroyed instead of making a new one.
    std::exchange(itemNotification, {})->GetObject().Destroy();
    ShowNextItem();
    if (callBack) callBack();
  });
}

void NotificationManager::SetItemNotificationsQueue(const std::vector<ItemNotificationData>& notifications,
                                                    std::function<void()> callBack) {
  itemNotifications.insert(itemNotifications.end(), notifications.begin(), notifications.end());
  // Toasts are appended but the callback is replaced: after two calls, only the second callback
  // runs, behind the toasts of both. Nothing is shown from here.
  itemNotificationCallBack = std::move(callBack);
}

void NotificationManager::ShowNextItem() {
  if (!itemNotifications.empty()) {
    ShowItemNotification(itemNotifications.front());
    // Removed only after the call, which reads the item by reference.
    itemNotifications.pop_front();
  } else if (const auto callBack = std::exchange(itemNotificationCallBack, {})) {
    base::log::Debug("CallBack from Notification Item");
    // The member is already empty, so the callback can set a new queue with a callback of its own.
    callBack();
  }
}
