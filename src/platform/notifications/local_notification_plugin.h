#pragma once

#include "base/files.h"
#include "platform/notifications/notification_plugin.h"

namespace platform {

class DesktopNotificationCentre;

// Over the desktop's notification centre. The push token is made once for each data folder and kept there.
class LocalNotificationPlugin final : public NotificationPlugin {
 public:
  LocalNotificationPlugin(base::Path dataFolder, DesktopNotificationCentre& centre);

  void InitializeTokenLibrary(std::function<void(const std::string& token)> receiveToken) override;
  void SetAppInForeground(bool inForeground) override { foreground = inForeground; }
  void CancelNotification(int id) override;
  bool AreNotificationsEnabled() const override;
  void OpenNotificationSettings() override;
  void SetReceiver(std::function<void(const std::string& message)> receiver) override;

  // The token of this data folder, made on first use.
  std::string Token() const;
  bool IsInForeground() const { return foreground; }
  // Hands a button click to the receiver, as the phone does.
  void ReportButtonClick(const std::string& message) const;

 private:
  base::Path dataFolder;
  DesktopNotificationCentre& centre;
  std::function<void(const std::string&)> receiver;
  bool foreground = true;
};

}  // namespace platform
