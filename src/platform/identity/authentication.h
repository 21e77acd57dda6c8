#pragma once

#include <functional>
#include <optional>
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

  // Who is signed in with a social network's login.
  struct User {
    std::string userId;
    std::string displayName;
    std::string photoUrl;  // Empty when the account has no picture.
  };

  // Whether the service can run on this device.
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
  // The anonymous user that is signed in, else a new one.
  virtual void SignInAnonymously(std::function<void(Result)> done) = 0;
  // The user of a social network's login, given its access token.
  virtual void SignInWithCredential(const std::string& accessToken, std::function<void(Result)> done) = 0;
  // Nothing unless the last sign-in was with a credential.
  virtual std::optional<User> CurrentUser() const = 0;
  virtual void SignOut() = 0;
};

}  // namespace platform
