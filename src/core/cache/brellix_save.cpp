/*
 * Does the untyped file work behind the Save and Load templates, which supply the type's short
 * name and the encoding or decoding.
 */
#include "core/cache/brellix_save.h"

#include "engine/application.h"

namespace {

base::Path FileOf(const std::string& typeName) { return BrellixSave::SaveDirectory() / (typeName + ".json"); }

}  // namespace

base::Path BrellixSave::SaveDirectory() { return engine::DataFolder() / "Brellix Saves"; }

std::string BrellixSave::ShortName(const std::type_info& type) {
  const std::string name = base::TypeName(type);
  // A type a::B is filed as B.json, so saved types need distinct short names, and renaming one
  // leaves its old file unread.
  const auto lastColon = name.rfind(':');
  return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

bool BrellixSave::Write(const std::string& typeName, std::string_view text) {
  const base::Path path = FileOf(typeName);
  if (!base::WriteFile(path, text)) {
    base::log::Error("Error saving data: {} cannot be written", path.native());
    return false;
  }
  base::log::Debug("Successfully saved {} data to {}", typeName, path.native());
  return true;
}

void BrellixSave::Read(const std::string& typeName, const std::function<void(const base::Json&)>& decode) {
  const base::Path path = FileOf(typeName);
  // With an error code, a check that fails does not throw but counts as a missing file.
  if (std::error_code error; !std::filesystem::exists(path, error)) {
    return base::log::Warning("Save file not found for {}", typeName);
  }
  try {
    const auto text = base::ReadFile(path);
    // Thrown as a JSON error so that unreadable and malformed files share the handler below.
    if (!text) throw base::JsonError("the file cannot be read");
    decode(base::ParseJson(*text));
    base::log::Debug("Successfully loaded {} data from {}", typeName, path.native());
  } catch (const base::JsonError& error) {
    base::log::Error("Error loading data: {}", error.what());
  }
}
