#include "social/invites/share.h"

#include "base/log.h"
#include "core/session/data_manager.h"
#include "net/session/ui_login.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"

namespace Invites {

namespace {

constexpr std::string_view kSenderMarker = "/sender_id=";
constexpr std::string_view kSourceMarker = "/source=";

void SayShareFailed() {
  if (const auto popups = UI::DependencyManager::instance)
    popups->ShowToast(LanguageUtils::GetLocaleString("Invite_Link_Failed"), 2);
}

}  // namespace

std::string InviteLink(std::string_view prefix, std::string_view senderId, Source source) {
  return fmt::format("{}{}{}{}{}", prefix, kSenderMarker, senderId, kSourceMarker, static_cast<int>(source));
}

std::optional<std::string> SenderOf(std::string_view link) {
  const auto marker = link.find(kSenderMarker);
  if (marker == std::string_view::npos) return std::nullopt;
  std::string_view sender = link.substr(marker + kSenderMarker.size());
  sender = sender.substr(0, std::min(sender.find(kSourceMarker), sender.find(kSenderMarker)));
  if (sender.empty()) return std::nullopt;
  return std::string(sender);
}

void ShareInvite(const base::Tracked* /*owner*/) {
  // The link service of this machine is not installed in this build: nothing is shared.
  base::log::Warning("GetShortLinkAsync encountered an error: no link service");
  SayShareFailed();
}

void ReceiveInvite(std::string_view link) {
  const auto sender = SenderOf(link);
  if (!sender) return base::log::Info("An invite link without a sender is ignored");
  if (const auto& login = UILogin::Instance()) login->AddFriendDynamicLink(*sender);
}

}  // namespace Invites
