#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/record.h"

// Assets are found by key in one index of the assets folder. A key is only ever looked up, never joined into
// a path, so no key can leave the store. Keys are blind to case, to underscores between words, to the file
// ending and to the prefix "Assets/AddressableAssets/": "Prefabs/PopUpBg" finds prefabs/pop_up_bg.qml.
namespace engine {

enum class AssetKind { Template, Picture, Model, Sound, Data, Texts };

std::optional<base::Path> FindAsset(AssetKind kind, std::string_view key);
// Throws when there is none.
base::Path RequireAsset(AssetKind kind, std::string_view key);
// The keys of the assets in and under a folder, sorted, spelt as on disk.
std::vector<std::string> ListAssets(AssetKind kind, std::string_view folder);

// The form in which keys are compared.
std::string NormaliseKey(std::string_view key);

// Adds another folder's files to the index; tests bring their own templates this way.
void MountAssets(const base::Path& folder);

// A JSON asset as a record. Throws when it is missing or does not fit.
template <class T>
T LoadData(std::string_view key) {
  return base::LoadRecord<T>(RequireAsset(AssetKind::Data, key));
}

}  // namespace engine
