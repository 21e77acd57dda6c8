#pragma once

#include <functional>
#include <string>

#include "platform/service.h"

namespace platform {

// The service that hands out user ids.
class Authentication : public Service {
 public:
  struct Result {
    enum Status { kSignedIn, kCancelled, kFailed };

    Status status = kFailed;
    std::string userId;
    std::string error;
  };

  // Whether the service can run on this device.
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
  // The anonymous user that is signed in, else a new one.
  virtual void SignInAnonymously(std::function<void(Result)> done) = 0;
  virtual void SignOut() = 0;
};

}  // namespace platform
