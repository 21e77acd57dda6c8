/*
 * Writes the sender and source into a long invite link behind fixed markers, and reads the sender
 * back out.
 */
#include <fmt/format.h>

#include "platform/sharing/sharing.h"

namespace platform {
namespace {

constexpr std::string_view kSenderMarker = "/sender_id=";
constexpr std::string_view kSourceMarker = "/source=";

}  // namespace

std::string InviteLink(std::string_view prefix, std::string_view senderId, int source) {
  return fmt::format("{}{}{}{}{}", prefix, kSenderMarker, senderId, kSourceMarker, source);
}

std::optional<std::string> SenderOfInviteLink(std::string_view link) {
  const auto marker = link.find(kSenderMarker);
  if (marker == std::string_view::npos) return std::nullopt;
  std::string_view sender = link.substr(marker + kSenderMarker.size());
  // The id ends at whichever marker comes first. A missing marker gives npos, the largest value,
  // so the other one wins, or the rest of the link is taken: "/sender_id=42/source=3" gives "42".
  sender = sender.substr(0, std::min(sender.find(kSourceMarker), sender.find(kSenderMarker)));
  if (sender.empty()) return std::nullopt;
  return std::string(sender);
}

}  // namespace platform
