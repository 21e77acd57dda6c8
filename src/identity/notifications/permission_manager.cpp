/*
 * Walks a list of permission prompts and puts those that apply into the popup queue.
 * PermissionLogic either schedules a popup for the current permission or moves on through
 * ShowNext, which calls PermissionLogic again for the next one. The iterator marks the place in
 * the chain and must point into the list that Build made. A stored count of answers, raised by
 * both buttons of the popup, ends the asking for notifications.
 */
#include "identity/notifications/permission_manager.h"

#include "ads_analytics/analytics/device_events.h"
#include "base/log.h"
#include "core/records/player_prefs_constant.h"
#include "engine/preferences.h"
#include "platform/device/device.h"
#include "platform/notifications/notification_plugin.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/generic_popup_manager.h"
#include "ui/popups/notification_manager.h"

namespace Common::Utils {

REGISTER_BEHAVIOUR(PermissionManager);

namespace {

using PlayerPrefsConstant::NOTIFICATION_PERMISSION_COUNT;
using PlayerPrefsConstant::SESSION_COUNT;

constexpr int kAutomaticStart = 2;
// With a count of 0 or 1 the prompt may still appear; at 2 CanShowPopup refuses it.
constexpr int kMostAnswers = 2;

}  // namespace

void PermissionBase::ShowNext() { manager.ShowNext(); }

bool NotificationPermissionBase::CanShowPopup() {
  // The cheap stored checks come first; the plug-in is asked about the current state when none of
  // them has ruled the popup out.
  if (engine::prefs::GetInt(SESSION_COUNT) < 1) return false;
  if (platform::Get<platform::Device>().IsIPhone()) return false;
  if (engine::prefs::GetInt(NOTIFICATION_PERMISSION_COUNT) >= kMostAnswers) return false;
  return !HasNotificationPermission();
}

bool NotificationPermissionBase::HasNotificationPermission() {
  return platform::Get<platform::NotificationPlugin>().AreNotificationsEnabled();
}

engine::Template NotificationPermissionBase::GetPopupCategory() {
  return GenericPopupManager::GetGenericPopup();
}

void NotificationPermissionBase::SetPopup(const engine::Object& popup) {
  GenericPopupManager::PopupBasicBuilder(popup)
      .SetHeading(LanguageUtils::GetLocaleString("Turn_On_Notifications"))
      .SetDescription(LanguageUtils::GetLocaleString("Turn_on_notif_desc"))
      .OnClose([popup] {
        // Closing counts as an answer too, just as pressing the button does, and is reported as
        // false.
        IncrementPermissionCount();
        FirebaseUtils::DeviceEvents::NotificationPermissionEvent(false);
        UI::DependencyManager::instance->ClosePopup(popup);
      })
      .SetSingleLongButton(LanguageUtils::GetLocaleString("Turn_On_Notifications"), ButtonState::ORANGE,
                           [this, popup] {
                             IncrementPermissionCount();
                             TurnOnNotifications();
                             FirebaseUtils::DeviceEvents::NotificationPermissionEvent(true);
                             ShowNext();
                             UI::DependencyManager::instance->ClosePopup(popup);
                           });
}

void NotificationPermissionBase::TurnOnNotifications() {
  base::log::Info("Turning on Notifications");
  // Opens the settings and does not wait for a result: the player may come back with notifications
  // still off.
  platform::Get<platform::NotificationPlugin>().OpenNotificationSettings();
}

void NotificationPermissionBase::IncrementPermissionCount() {
  engine::prefs::SetInt(NOTIFICATION_PERMISSION_COUNT,
                        engine::prefs::GetInt(NOTIFICATION_PERMISSION_COUNT) + 1);
}

void PermissionManager::OnCreate() {
  // A second manager removes itself, and the first stays the instance.
  if (Instance && Instance.Get() != this) return Remove();
  Instance = this;
}

void PermissionManager::OnDestroy() {
  // The check keeps a duplicate that is being destroyed from clearing the reference to the real
  // instance.
  if (Instance.Get() == this) Instance = {};
}

void PermissionManager::Build() {
  socialPermissions.clear();
  socialPermissions.push_back(std::make_unique<NotificationPermissionBase>(*this));
  // Clearing the list invalidates the old iterator, so it must be set again after the refill.
  node = socialPermissions.begin();
}

void PermissionManager::OnStart() {
  Build();
  // Compares for equality, so the chain starts by itself at session count 2, not at 1 or 3.
  if (engine::prefs::GetInt(SESSION_COUNT) == kAutomaticStart) PermissionLogic(**node);
}

void PermissionManager::PermissionLogic(PermissionBase& permission) {
  if (!permission.CanShowPopup()) return ShowNext();
  NotificationManager::SchedulePopup(
      {[self = engine::Ref<PermissionManager>(this), &permission]() -> engine::Object {
         // The queue may run this later. The manager's list owns the permission, so the manager
         // must be found alive before the permission is touched; otherwise an empty object is
         // returned.
         if (!self || !UI::DependencyManager::instance) return {};
         const auto popup = UI::DependencyManager::instance->OpenPopup(permission.GetPopupCategory(), true);
         permission.SetPopup(popup);
         return popup;
       },
       NotificationPriority::P2});
}

void PermissionManager::ShowNext() {
  // The end test comes first because std::next must not be applied to the end. On the last
  // permission the iterator stays put, which also ends the calls between ShowNext and
  // PermissionLogic.
  if (node == socialPermissions.end() || std::next(node) == socialPermissions.end()) return;
  ++node;
  PermissionLogic(**node);
}

void PermissionManager::CheckSocialPermissions() {
  // Allows a call before OnStart has filled the list; without it the iterator would be the end and
  // could not be dereferenced.
  if (socialPermissions.empty()) Build();
  node = socialPermissions.begin();
  PermissionLogic(**node);
}

}  // namespace Common::Utils
