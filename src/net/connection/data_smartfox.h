#pragma once

#include <string>

#include "engine/assets/picture.h"

// What the tier screen hands to matchmaking.
namespace DataSmartfox {

inline std::string event_id;    // The chosen tier's matchmaking group.
inline std::string playerName;  // For the zone login. While it is empty, the server names the session.

// For the screen that waits for an opponent.
inline std::string playerImgUrl;
inline std::string oppontName;
inline std::string oppontImgUrl;
inline engine::Picture playerImage;
inline engine::Picture oppontImage;

}  // namespace DataSmartfox
