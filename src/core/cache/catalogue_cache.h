#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "wire/value.h"

// The two catalogues are large, so they are cached as the server sent them and downloaded again only when it
// announces another version. A load that returns false calls for a download.

namespace CustomLocalDataUtil {

// Installs the reply's table in the session and caches it. One that cannot be decoded changes neither.
bool ReceiveCustomiseDetailsResponse(const wire::Object& dataObject, std::uint8_t version);
bool LoadCustomisationTable(std::uint8_t version);

}  // namespace CustomLocalDataUtil

namespace ShopLocalDataUtil {

// Caches the reply's catalogue, unless it is not JSON.
void ReceiveShopDetailsResponse(const wire::Object& dataObject, std::uint8_t version);
// Hands the cached catalogue to `updateShopData`, if given, which says whether it could use it.
bool LoadShopData(std::uint8_t version, const std::function<bool(std::string_view)>& updateShopData = {});

}  // namespace ShopLocalDataUtil
