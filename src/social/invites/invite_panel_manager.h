#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The invite panel: a request to the friends of the player's network, and the share of his invite link,
// whose button the friends list binds itself.
class InvitePanelManager : public engine::Behaviour {
 public:
  void FacebookInvite();
  void WhatsAppInvite();

 private:
  void OnCreate() override;

  engine::Text inviteHeading = Field("inviteHeading");
  engine::Button facebookInvite = Field("facebookInvite");
  engine::Button whatsappInvite = Field("whatsappInvite");
};
