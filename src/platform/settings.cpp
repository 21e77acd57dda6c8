/*
 * Merges two maps of strings, the game's own settings and those of the data folder, and answers
 * each lookup from the result.
 */
#include "platform/settings.h"

#include "engine/application.h"
#include "engine/assets/asset_index.h"

namespace platform {
namespace {

using Settings = std::map<std::string, std::string>;

Settings Load() {
  auto settings = engine::LoadData<Settings>("Settings");
  const base::Path ownFile = engine::DataFolder() / "settings.json";
  if (const auto text = base::ReadFile(ownFile)) {
    // A file that cannot be decoded counts as empty, which leaves the game's own values in force.
    for (auto& [name, value] : base::Decode<Settings>(*text, ownFile.native()).value_or(Settings())) {
      // The warning does not reject the entry: it is stored below and can be looked up.
      if (!settings.contains(name))
        base::log::Warning("{} names an unknown setting \"{}\"", ownFile.native(), name);
      settings[name] = std::move(value);
    }
  }
  return settings;
}

}  // namespace

const std::string& Setting(std::string_view name) {
  // Loaded at the first lookup and then constant, so returned references stay valid and later
  // edits of the file have no effect.
  static const Settings settings = Load();
  const auto found = settings.find(std::string(name));
  if (found == settings.end()) throw std::invalid_argument(fmt::format("There is no setting \"{}\"", name));
  return found->second;
}

}  // namespace platform
