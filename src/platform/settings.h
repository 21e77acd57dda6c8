#pragma once

#include <string>
#include <string_view>

// Ids, addresses and keys. assets/settings.json holds them all; a settings.json in the data folder overrides
// those that it names.
namespace platform {

// Throws for a name that is no setting.
const std::string& Setting(std::string_view name);

}  // namespace platform
