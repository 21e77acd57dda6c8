#pragma once

#include <cstdint>

// What every conversation with the game server shares.
namespace SFSCustom {

// Everything outside matchmaking and the match happens in the lobby zone.
inline constexpr char UI_ZONE[] = "UIExtension";
inline constexpr char GAMEPLAY_ZONE[] = "FootballExtension";
inline constexpr std::uint16_t PORT = 9933;

// Sent at login; the server refuses outdated clients.
inline constexpr char APP_VERSION[] = "4.07.01";

// The acknowledgements of lobby replies. Any other number is a fault of the server.
inline constexpr int SUCCESS_ACK_CODE = 200;
inline constexpr int ITEM_NOT_FOUND_ACK_CODE = 404;
inline constexpr int VERSION_ACK_CODE = 505;

// The keys of a reply's gzip-compressed record and of its verdict.
inline constexpr char JSON[] = "json";
inline constexpr char RESULT[] = "result";

// A developer's switch for a match without a server.
inline bool MOCKER_GAME = false;

}  // namespace SFSCustom
