#pragma once

#include <functional>
#include <string>

#include "platform/service.h"

namespace platform {

// The product's own notification plug-in on the phone: the push token, the foreground flag, taking back a
// shown notification, the system's notification switch and settings page, and the clicks on a
// notification's buttons. Its answers come on the main thread, on a later frame.
class NotificationPlugin : public Service {
 public:
  virtual void InitializeTokenLibrary(std::function<void(const std::string& token)> receiveToken) = 0;
  virtual void SetAppInForeground(bool inForeground) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual bool AreNotificationsEnabled() const = 0;
  virtual void OpenNotificationSettings() = 0;
  // One JSON text {"sender_user_id", "click_Action"} a click on a notification's button.
  virtual void SetReceiver(std::function<void(const std::string& message)> receiver) = 0;
};

}  // namespace platform
