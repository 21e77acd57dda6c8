#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

using Path = std::filesystem::path;

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const Path& path);

// Replaces the file in one step, so a crash leaves either the old content or the new. Makes the folder if it
// is missing. A failure is logged and returns false.
bool WriteFile(const Path& path, std::string_view content);
bool AppendToFile(const Path& path, std::string_view content);

// The folder of the running program, and the assets beside it.
Path ProgramFolder();
Path AssetsFolder();

}  // namespace base
