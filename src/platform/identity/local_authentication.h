#pragma once

#include "platform/identity/authentication.h"

namespace platform {

// Makes up anonymous users on this machine.
class LocalAuthentication final : public Authentication {
 public:
  void CheckDependencies(std::function<void(bool)> done) override;
  void SignInAnonymously(std::function<void(Result)> done) override;
  void SignOut() override { userId.clear(); }

  Responder check;
  Responder signIn;

 private:
  std::string userId;
};

}  // namespace platform
