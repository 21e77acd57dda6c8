/*
 * Finds asset files by kind and key, so that different spellings of a key, with or without a known
 * ending, lead to the same file. The index is built from the shipped folder at first use, and
 * lookups pass their key through NormaliseKey, as AddFolder does with a file's path. MountAssets
 * adds further folders to the same index.
 */
#include "engine/assets/asset_index.h"

#include <cctype>

namespace engine {
namespace {

struct Asset {
  // As the file spells it, for ListAssets to return; the index is sorted by the normalised form.
  std::string key;
  base::Path path;
};

using Index = std::map<std::pair<AssetKind, std::string>, Asset>;

// Endings that authoring tools give to what is stored here under another one.
constexpr std::string_view kForeignEndings[] = {".prefab", ".asset", ".mat",        ".fbx",
                                                ".mp3",    ".tga",   ".spriteatlas"};

// Also decides what is indexed at all, since AddFolder skips a file whose ending is not listed
// here.
std::optional<AssetKind> KindOf(std::string_view ending) {
  static const std::map<std::string_view, AssetKind> kinds = {
      {".qml", AssetKind::Template}, {".svg", AssetKind::Picture}, {".png", AssetKind::Picture},
      {".jpg", AssetKind::Picture},  {".glb", AssetKind::Model},   {".gltf", AssetKind::Model},
      {".ogg", AssetKind::Sound},    {".wav", AssetKind::Sound},   {".json", AssetKind::Data},
      {".txt", AssetKind::Texts}};
  const auto found = kinds.find(ending);
  return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

void AddFolder(Index& index, const base::Path& folder) {
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    const auto kind = KindOf(file.path().extension().native());
    if (!kind || !file.is_regular_file()) continue;
    const std::string key = file.path().lexically_relative(folder).replace_extension().generic_string();
    // The first file under a key stays, so a mounted folder cannot replace a shipped asset.
    // Meeting the same path again is no clash.
    const auto [entry, isNew] = index.try_emplace({*kind, NormaliseKey(key)}, Asset{key, file.path()});
    if (!isNew && entry->second.path != file.path()) {
      base::log::Write(base::log::Level::Fault, "Two assets share the key " + key);
    }
  }
}

Index& TheIndex() {
  static Index index = [] {
    Index shipped;
    AddFolder(shipped, std::filesystem::canonical(base::AssetsFolder()));
    return shipped;
  }();
  return index;
}

}  // namespace

std::string NormaliseKey(std::string_view key) {
  // For i = 0, i - 1 wraps round to the largest size_t and fails the size test, so a leading
  // separator is dropped.
  const auto isDigit = [&](std::size_t i) { return i < key.size() && key[i] >= '0' && key[i] <= '9'; };
  std::string normal;
  for (std::size_t i = 0; i < key.size(); ++i) {
    // "1_12" and "11_2" stay apart.
    if ((key[i] == '_' || key[i] == ' ') && !(isDigit(i - 1) && isDigit(i + 1))) continue;
    normal += static_cast<char>(std::tolower(static_cast<unsigned char>(key[i])));
  }

  for (const std::string_view prefix : {"assets/", "addressableassets/"}) {
    if (normal.starts_with(prefix)) normal.erase(0, prefix.size());
  }
  // Only a known ending is cut: Assets/Main_Menu.prefab becomes mainmenu, while level1.5 keeps its
  // dot.
  if (const auto dot = normal.rfind('.'); dot != normal.npos) {
    const auto ending = std::string_view(normal).substr(dot);
    if (KindOf(ending) || std::ranges::count(kForeignEndings, ending)) normal.resize(dot);
  }
  return normal;
}

std::optional<base::Path> FindAsset(AssetKind kind, std::string_view key) {
  const auto found = TheIndex().find({kind, NormaliseKey(key)});
  return found == TheIndex().end() ? std::nullopt : std::optional(found->second.path);
}

base::Path RequireAsset(AssetKind kind, std::string_view key) {
  if (auto path = FindAsset(kind, key)) return *path;
  throw std::invalid_argument(fmt::format("There is no asset \"{}\"", key));
}

std::vector<std::string> ListAssets(AssetKind kind, std::string_view folder) {
  std::string prefix = NormaliseKey(folder);
  // The slash keeps the folder ui from also listing uikit/. An empty folder lists everything of
  // the kind.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<std::string> keys;
  for (const auto& [name, asset] : TheIndex()) {
    if (name.first == kind && name.second.starts_with(prefix)) keys.push_back(asset.key);
  }
  return keys;
}

void MountAssets(const base::Path& folder) { AddFolder(TheIndex(), folder); }

}  // namespace engine
