#pragma once

#include <functional>
#include <string>

#include "base/ref.h"
#include "platform/identity/authentication.h"
#include "platform/identity/social_login.h"

// Links the player's game to his social network account, and unlinks it: `FBlogin` toggles. Either way the
// game starts again from the loading screen, as the linked player or as the device's guest.
class FacebookLogin final : public base::Tracked {
 public:
  // The one of the game, made at the first call.
  static FacebookLogin& Instance();

  // At every launch: the network hears that the game has been opened.
  void Initialise();

  // A given callback replaces the one given before; it hears whether a link succeeded, and nothing of an
  // unlink or a declined login.
  void FBlogin(std::function<void(bool)> callBack = {});
  // Makes an invite link from the network and sends it as a request to the friends whom the player picks.
  void SendAppRequest();
  void SendURL(const std::string& url);

 private:
  void Unlink();
  void AuthCallback(const platform::SocialLogin::Login& login);
  void OnSignedIn(const platform::Authentication::Result& result);
  void ResetPlayerPrefs();
  static void ClearData();
  static void ChooseFirstGameMode();
  bool GetProfileData();

  std::function<void(bool)> loginCallBack;
};
