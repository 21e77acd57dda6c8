#include "social/invites/invite_panel_manager.h"

#include "identity/sign_in/facebook_login.h"

REGISTER_BEHAVIOUR(InvitePanelManager);

void InvitePanelManager::OnCreate() {
  facebookInvite.OnClick().Add(this, &InvitePanelManager::FacebookInvite);
  whatsappInvite.OnClick().Add(this, &InvitePanelManager::WhatsAppInvite);
}

void InvitePanelManager::FacebookInvite() { FacebookLogin::Instance().SendAppRequest(); }

// The share of the link is the friends list's own handler of this button.
void InvitePanelManager::WhatsAppInvite() {}
