#pragma once

#include <list>
#include <memory>

#include "engine/behaviour.h"

namespace Common::Utils {

class PermissionManager;

// One permission that the home screen may ask the player for, in turn with the others.
class PermissionBase {
 public:
  explicit PermissionBase(PermissionManager& manager) : manager(manager) {}
  virtual ~PermissionBase() = default;

  virtual bool CanShowPopup() = 0;
  virtual engine::Template GetPopupCategory() = 0;
  virtual void SetPopup(const engine::Object& popup) = 0;
  void ShowNext();

 protected:
  PermissionManager& manager;
};

// Asks the player to turn notifications on while the system keeps them off, until he has answered twice.
class NotificationPermissionBase final : public PermissionBase {
 public:
  using PermissionBase::PermissionBase;

  bool CanShowPopup() override;
  engine::Template GetPopupCategory() override;
  void SetPopup(const engine::Object& popup) override;
  static bool HasNotificationPermission();
  static void TurnOnNotifications();
  static void IncrementPermissionCount();
};

// Runs the chain of permission prompts through the home popup queue: by itself on the second start of the
// game, and whenever a friend is challenged.
class PermissionManager : public engine::Behaviour {
 public:
  static inline engine::Ref<PermissionManager> Instance;

  void PermissionLogic(PermissionBase& permission);
  void ShowNext();
  void CheckSocialPermissions();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void Build();

  std::list<std::unique_ptr<PermissionBase>> socialPermissions;
  std::list<std::unique_ptr<PermissionBase>>::iterator node = socialPermissions.end();
};

}  // namespace Common::Utils
