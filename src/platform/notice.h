#pragma once

#include <string_view>

namespace platform {

// A short message over the game, as the device shows for its own services: the text of `key`, marked as a
// failure or not. It goes by itself.
void ShowNotice(std::string_view key, bool isFailure);

}  // namespace platform
