#pragma once

#include <optional>

#include "base/files.h"
#include "platform/identity/authentication.h"
#include "platform/identity/social_login.h"

namespace platform {

// The accounts of a social network on this machine, in one file beside the cloud folder that all the games
// of the machine share. "Continue as ..." picks one or makes a new one; each login has a token of its own,
// which the data folder keeps until the player logs out.
class LocalSocialLogin final : public SocialLogin {
 public:
  LocalSocialLogin(base::Path accountsFile, base::Path sessionFile)
      : accountsFile(std::move(accountsFile)), sessionFile(std::move(sessionFile)) {}

  void LogIn(const std::vector<std::string>& permissions, std::function<void(Login)> done) override;
  void LogOut() override;
  bool IsLoggedIn() const override;
  std::string AccessToken() const override;
  // Lists the other accounts of the machine; the one picked gets the request, kept in the accounts' file.
  void SendAppRequest(const std::string& message, std::function<void(bool)> done) override;
  // The requests that an account was sent, their messages the oldest first.
  std::vector<std::string> RequestsTo(const std::string& userId) const;

  // The account that a token was given for.
  std::optional<Authentication::User> UserOf(const std::string& accessToken) const;
  // Makes the account, for the sheet and for tests. A name is plain text: other players see it as it is.
  Authentication::User AddAccount(const std::string& name);
  std::vector<Authentication::User> Accounts() const;
  // As if the player had chosen this account on the sheet; an empty id declines.
  void Choose(const std::string& userId);

  Responder responder;

 private:
  base::Path accountsFile, sessionFile;
  std::function<void(Login)> pending;
};

}  // namespace platform
