#pragma once

#include "platform/identity/authentication.h"

namespace platform {

// Makes up anonymous users on this machine.
class LocalAuthentication final : public Authentication {
 public:
  // Finds the user of a social network's access token.
  using Credentials = std::function<std::optional<User>(const std::string& accessToken)>;

  explicit LocalAuthentication(Credentials credentials = {}) : credentials(std::move(credentials)) {}

  void CheckDependencies(std::function<void(bool)> done) override;
  void SignInAnonymously(std::function<void(Result)> done) override;
  void SignInWithCredential(const std::string& accessToken, std::function<void(Result)> done) override;
  std::optional<User> CurrentUser() const override { return user; }
  void SignOut() override {
    userId.clear();
    user.reset();
  }

  Responder check;
  Responder signIn;

 private:
  Credentials credentials;
  std::string userId;
  std::optional<User> user;
};

}  // namespace platform
