/*
 * Builds cache file paths and checks for named values; a key that holds null still counts as
 * present.
 */
#include "core/cache/local_data_manager.h"

#include "engine/application.h"

base::Path LocalDataManager::GetFilePath(std::string_view fileName) {
  return engine::DataFolder() / fileName;
}

bool LocalDataManager::HasKey(const base::Json& optionalData, std::string_view key) {
  if (optionalData.contains(key)) return true;
  base::log::Error("Key '{}' not found in optional data.", key);
  return false;
}
