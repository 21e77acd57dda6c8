/*
 * Checks the two catalogues before they are used or cached, in the same way for a server reply as
 * for a cache file. The customisation table is unpacked and moved into the session, while the shop
 * catalogue is only parsed as a test and kept as text. Since the check comes before the save, a
 * bad reply does not overwrite the cached copy.
 */
#include "core/cache/catalogue_cache.h"

#include "core/cache/local_data_manager.h"
#include "core/records/byte_converter.h"
#include "core/records/sound_numbers.h"
#include "core/session/ui_data.h"

namespace {

using namespace LocalDataConstants;

bool InstallCustomisationTable(base::ByteView packed) {
  auto table = ByteConverter::TryDecompress<CustomisationTable>(packed, "the customisation table");
  if (!table) return false;
  try {
    // Runs on the local table, so one that is refused leaves the session's table in place.
    RequireSoundNumbers(*table);
  } catch (const base::JsonError& error) {
    base::log::Error("Cannot use the customisation table: {}", error.what());
    return false;
  }
  DataManager::UIData::customisationTable = std::move(*table);
  return true;
}

bool IsShopJson(std::string_view text) {
  return base::Decode<base::Json>(text, "the shop catalogue").has_value();
}

}  // namespace

bool CustomLocalDataUtil::ReceiveCustomiseDetailsResponse(const wire::Object& dataObject,
                                                          std::uint8_t version) {
  const DataWrapper<base::Bytes> file{.Version = version, .Data = dataObject.GetBytes("json")};
  if (!InstallCustomisationTable(*file.Data)) return false;
  // Stores the packed bytes as they came, so a later load unpacks and checks them again.
  LocalDataManager::SaveData(CUSTOMISATION_DATA_JSON, file);
  return true;
}

bool CustomLocalDataUtil::LoadCustomisationTable(std::uint8_t version) {
  const auto file = LocalDataManager::LoadData<base::Bytes>(CUSTOMISATION_DATA_JSON, version);
  return file && file->Data && InstallCustomisationTable(*file->Data);
}

void ShopLocalDataUtil::ReceiveShopDetailsResponse(const wire::Object& dataObject, std::uint8_t version) {
  const DataWrapper<std::string> file{.Version = version, .Data = dataObject.GetString("shopDetails")};
  if (IsShopJson(*file.Data)) LocalDataManager::SaveData(SHOP_DATA_JSON, file);
}

bool ShopLocalDataUtil::LoadShopData(std::uint8_t version,
                                     const std::function<bool(std::string_view)>& updateShopData) {
  const auto file = LocalDataManager::LoadData<std::string>(SHOP_DATA_JSON, version);
  // The order matters: updateShopData gets only text that has parsed, and its answer is then the
  // result. Without it, valid JSON is enough.
  return file && file->Data && IsShopJson(*file->Data) && (!updateShopData || updateShopData(*file->Data));
}
