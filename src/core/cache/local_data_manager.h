#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "base/record.h"

// The names of the cache files.
namespace LocalDataConstants {
inline constexpr char CUSTOMISATION_DATA_JSON[] = "customisationData.json";
inline constexpr char SHOP_DATA_JSON[] = "shopData.json";
inline constexpr char USER_DETAILS_DATA_JSON[] = "userDetails.json";
inline constexpr char SERVER_EXTRA_DATA_JSON[] = "serverExtraData.json";
inline constexpr char USER_CURRENCY_DATA_JSON[] = "userCurrency.json";
}  // namespace LocalDataConstants

// Keeps copies of the server's data in the app's data folder.
namespace LocalDataManager {

base::Path GetFilePath(std::string_view fileName);
// Logs an error when the key is missing.
bool HasKey(const base::Json& optionalData, std::string_view key);

}  // namespace LocalDataManager

// The content of one cache file.
template <class T>
struct DataWrapper {
  std::uint8_t Version = 0;
  std::optional<T> Data;
  base::Json OptionalData = base::Json::object();  // Named texts, in the order in which they were added.

  // Nothing when the key is missing or holds no text.
  std::optional<std::string> GetValue(const std::string& key) const {
    if (!LocalDataManager::HasKey(OptionalData, key) || !OptionalData[key].is_string()) return std::nullopt;
    return OptionalData[key].template get<std::string>();
  }

  RECORD_FIELDS(Version, Data, OptionalData)
};

namespace LocalDataManager {

// Replaces the file in one step. A failure is only logged: the game goes on with what it has in memory.
template <class T>
void SaveData(std::string_view fileName, const DataWrapper<T>& dataWrapper) {
  base::WriteFile(GetFilePath(fileName), base::Encode(dataWrapper));
}

// Nothing when the file is missing, damaged, of another version or short of a key.
template <class T>
std::optional<DataWrapper<T>> LoadData(std::string_view fileName, std::uint8_t expectedVersion,
                                       std::initializer_list<std::string_view> expectedKeys = {}) {
  const auto text = base::ReadFile(GetFilePath(fileName));
  if (!text) {
    base::log::Debug("{} file not found!", fileName);
    return std::nullopt;
  }
  auto wrapper = base::Decode<DataWrapper<T>>(*text, fileName);
  if (!wrapper) return std::nullopt;
  if (wrapper->Version != expectedVersion) {
    base::log::Error("Version mismatch!");
    return std::nullopt;
  }
  for (const std::string_view key : expectedKeys) {
    if (!HasKey(wrapper->OptionalData, key)) return std::nullopt;
  }
  return wrapper;
}

}  // namespace LocalDataManager
