#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/service.h"

namespace platform {

// The social network that a player may link his game to.
class SocialLogin : public Service {
 public:
  struct Login {
    bool isLoggedIn = false;
    // Good for this login only. It is a credential: it is never logged, shown or sent but to the sign-in.
    std::string accessToken;
  };

  // Asks the player which account to continue as; `done` hears no login when he declines.
  virtual void LogIn(const std::vector<std::string>& permissions, std::function<void(Login)> done) = 0;
  virtual void LogOut() = 0;
  // A login lasts until the player logs out, across restarts.
  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessToken() const = 0;
  // Sends `message` to the friends whom the player picks on the network's own sheet, as a request to play.
  // `done` hears whether it went to anybody.
  virtual void SendAppRequest(const std::string& message, std::function<void(bool sent)> done) = 0;
};

}  // namespace platform
