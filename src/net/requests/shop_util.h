#pragma once

#include <string_view>

namespace ShopUtil {

// Installs a catalogue, a JSON list of sections. One that cannot be read whole is logged and changes nothing.
bool UpdateShopData(std::string_view json);

}  // namespace ShopUtil
