/*
 * Builds, shares and reads invite links. A tap goes through ShareInvite, which has the long link
 * shortened and then opens the share sheet, each step continuing in the callback of the one
 * before. In the other direction a received link is reduced to its sender's id and handed to the
 * login code. Building and reading share the same two markers, so changing one also affects how
 * links already sent out are read.
 */
#include "social/invites/share.h"

#include "ads_analytics/analytics/screen_events.h"
#include "base/log.h"
#include "core/session/data_manager.h"
#include "net/session/ui_login.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "platform/sharing/sharing.h"
#include "ui/language/language_utils.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

namespace Invites {

namespace {

constexpr std::string_view kSenderMarker = "/sender_id=";
constexpr std::string_view kSourceMarker = "/source=";

constexpr int kInviteOption = 3;  // The landing page's option of the invite.

// A share sheet is open: another tap shares nothing more.
bool isSharing = false;

}  // namespace

// Sender 42 with WHATSAPP gives the prefix followed by /sender_id=42/source=2.
std::string InviteLink(std::string_view prefix, std::string_view senderId, Source source) {
  return fmt::format("{}{}{}{}{}", prefix, kSenderMarker, senderId, kSourceMarker, static_cast<int>(source));
}

std::optional<std::string> SenderOf(std::string_view link) {
  const auto marker = link.find(kSenderMarker);
  if (marker == std::string_view::npos) return std::nullopt;
  std::string_view sender = link.substr(marker + kSenderMarker.size());
  // A missing marker gives npos, the largest value, so min picks the nearer of those present, and
  // with neither the whole rest is the id. From "42/source=2" this leaves "42".
  sender = sender.substr(0, std::min(sender.find(kSourceMarker), sender.find(kSenderMarker)));
  if (sender.empty()) return std::nullopt;
  return std::string(sender);
}

void CreateInviteLink(std::function<void(std::string)> done, Source source) {
  const std::string longLink =
      InviteLink(platform::Setting("invite_link_prefix"), DataManager::UIData::playerDetails.userId, source);
  platform::Get<platform::InviteLinks>().CreateShortLink(longLink, std::move(done));
}

void ShareInvite() {
  Sound::Play(AudioConstants::SOCIAL);
  if (isSharing) return;
  FirebaseUtilsUI::ScreenEvents::LandingPageEvent(kInviteOption);
  // Set before the link is requested, so taps while it is being made are ignored too. Only the
  // share callback below clears it, which is why an empty link still goes on to ShareLink:
  // returning early would block later taps.
  isSharing = true;
  // The share goes on when the screen that asked is gone, as the system's sheet would.
  CreateInviteLink(
      [](std::string shortLink) {
        if (shortLink.empty()) base::log::Warning("The invite link could not be made: nothing is shared");
        // Without a link the share sheet shares nothing, and tells the player so.
        platform::Get<platform::Sharing>().ShareLink(
            {.subject = LanguageUtils::GetLocaleString("Invite_a_friend_to_play_football_with_you"),
             .text = LanguageUtils::GetLocaleString("Play_football_with_me"),
             .link = std::move(shortLink),
             .chooserTitle = LanguageUtils::GetLocaleString("Share_your_high_score")},
            [](bool shared) {
              isSharing = false;
              base::log::Info("The invite was {}", shared ? "shared" : "not shared");
            });
      },
      Source::WHATSAPP);
}

void ListenForInvites() {
  platform::Get<platform::InviteLinks>().OnLinkReceived([](const std::string& link) { ReceiveInvite(link); });
}

void ReceiveInvite(std::string_view link) {
  const auto sender = SenderOf(link);
  if (!sender) return base::log::Info("An invite link without a sender is ignored");
  UILogin::AddFriendDynamicLink(*sender);
}

}  // namespace Invites
