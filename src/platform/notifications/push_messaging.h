#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/service.h"

namespace platform {

// Cloud messaging: the registration token, and the data messages that come while the game runs. Both
// answers come on the main thread.
class PushMessaging : public Service {
 public:
  struct Message {
    std::string from;
    std::map<std::string, std::string> data;
  };

  // Whether the messaging library can run; on a later frame.
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
  virtual void Subscribe(std::function<void(const std::string& token)> onToken,
                         std::function<void(const Message& message)> onMessage) = 0;
};

}  // namespace platform
