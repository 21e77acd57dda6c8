/*
 * Turns a player to and from the JSON text that is stored, and packs his profile alone for
 * replies.
 */
#include "server/players/player.h"

#include "core/records/byte_converter.h"

namespace server {

base::Bytes Player::PackedProfile() const { return ByteConverter::Compress(profile); }

std::string Player::ToText() const { return base::Encode(*this); }

Player Player::FromText(std::string_view text) { return base::FromJson<Player>(base::ParseJson(text)); }

}  // namespace server
