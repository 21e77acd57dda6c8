#include "social/invites/invite_panel_manager.h"

#include "identity/sign_in/facebook_login.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(InvitePanelManager);

void InvitePanelManager::OnCreate() {
  facebookInvite.OnClick().Add(this, &InvitePanelManager::FacebookInvite);
  whatsappInvite.OnClick().Add(this, &InvitePanelManager::WhatsAppInvite);
}

void InvitePanelManager::FacebookInvite() {
  Sound::Play(AudioConstants::SOCIAL);
  FacebookLogin::Instance().SendAppRequest();
}

// The share of the link is the friends list's own handler of this button.
void InvitePanelManager::WhatsAppInvite() {}
