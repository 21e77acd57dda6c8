#pragma once

#include <string>

#include "base/event.h"
#include "platform/identity/authentication.h"

// Settles the player's id, once for each visit of the loading screen. In this order it takes a linked
// Facebook account, the guest id on the device, the id in the cloud slot, or a new anonymous user.
//
// The id is the only credential that the game server asks for, so it is never logged.
class FirebaseLogin final : public base::Tracked {
 public:
  // Returns at once. A failure shows the no-internet panel.
  void AnonymousLogin();

  // The id is in DataManager::UIData. A handler may destroy this object.
  base::Event<> FirebaseFinished;

 private:
  void OnDependenciesChecked(bool available);
  void OnSignedIn(const platform::Authentication::Result& result);
  void GuestLogin(const std::string& userID);
  void FaceBookUserLogin();
  void Finish();
};
