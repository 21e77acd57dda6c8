#pragma once

#include "base/files.h"
#include "platform/notifications/push_messaging.h"

namespace platform {

class DesktopNotificationCentre;

// Push on a desktop: the install's token, and messages that the stand-in server drops as files into the
// folder beside the data folder. While the game runs it takes each file in turn and deletes it. A friend's
// challenge that comes while the game's window is not in front is shown on the desktop as well, with its
// buttons, as the phone's system shows a push for an app in the background.
class LocalPushMessaging final : public PushMessaging {
 public:
  explicit LocalPushMessaging(base::Path dataFolder, DesktopNotificationCentre* centre = nullptr)
      : dataFolder(std::move(dataFolder)), centre(centre) {}

  void CheckDependencies(std::function<void(bool available)> done) override;
  void Subscribe(std::function<void(const std::string& token)> onToken,
                 std::function<void(const Message& message)> onMessage) override;

  // The messages waiting in `folder`, oldest first; each file read is deleted.
  static std::vector<Message> TakeMessages(const base::Path& folder);

 private:
  void Watch();

  base::Path dataFolder;
  DesktopNotificationCentre* centre;
  std::function<void(const Message&)> onMessage;
  bool watching = false;
};

}  // namespace platform
