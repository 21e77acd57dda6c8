#pragma once

#include <string>

#include "base/record.h"
#include "engine/behaviour.h"

// What the product's notification plug-in reports of the clicks on the notifications that it shows. They
// log what came: the window that a click brings up shows the rest (the challenge's popup of a friend).
namespace GameNotifications {

// {"sender_user_id", "click_Action"}: one click on a notification's button.
struct NotificationData {
  std::string sender_user_id;
  std::string click_Action;
  RECORD_FIELDS(sender_user_id, click_Action)
};

// Kept across the scenes, for the plug-in's clicks to find.
class NotificationClickHandler : public engine::Behaviour {
  void OnStart() override;
};

// Takes the clicks on a notification's buttons while the game runs.
class NotificationButtonReceiver : public engine::Behaviour {
 public:
  void OnNotificationButtonClick(const std::string& message);

 private:
  void OnCreate() override;
  void OnStart() override;
};

struct NotificationClickReceiver {
  static void OnNotificationClick(const NotificationData& data);
};

// The plug-in's way to ask the game which screen a clicked notification opens. No code hands it to the
// plug-in.
class PluginNotificationClickHandler {
 public:
  // The activity that a tap opens, as an intent that the system holds for it.
  struct PendingIntent {
    std::string package;
    std::string activity;
    int requestCode = 0;
    int flags = 0;
  };

  PendingIntent OnNotificationClicked(const std::string& jsonData);
};

}  // namespace GameNotifications
