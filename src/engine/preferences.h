#pragma once

#include <string>
#include <string_view>

// Settings, timers and counters that outlive the run. A key holds one type at a time: reading it as another
// gives the fallback. Changes reach the disk at the end of their frame, all of them or none.
namespace engine::prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes pending changes now.
void Save();

}  // namespace engine::prefs
