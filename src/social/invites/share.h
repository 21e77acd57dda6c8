#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Invite links: the inviting player's id and where the link was made, after the game's link prefix.
namespace Invites {

enum class Source { WHATSAPP = 2, FACEBOOK = 3 };

// prefix + "/sender_id=" + id + "/source=" + number.
std::string InviteLink(std::string_view prefix, std::string_view senderId, Source source);
// The inviting player's id: what follows "/sender_id=", up to the next marker. Nothing when the link names
// nobody, as one with only a source does.
std::optional<std::string> SenderOf(std::string_view link);

// Makes the player's short link for `source` and hands it to `done`; an empty one when none could be made.
void CreateInviteLink(std::function<void(std::string shortLink)> done, Source source);
// Makes the player's link and offers it to be shared, on the chooser of "Share_your_high_score". A link that
// cannot be made shares nothing, and the player is told so. A tap while the share sheet is open does nothing.
void ShareInvite();
// From the start of the game on, every invite link the game is opened with goes to ReceiveInvite.
void ListenForInvites();
// An invite link that opened the game: its sender becomes a friend once the lobby login is done.
void ReceiveInvite(std::string_view link);

}  // namespace Invites
