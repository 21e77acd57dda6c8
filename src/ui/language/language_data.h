#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device_locale.h"

// The languages' own names, and the matching of a wanted language to those that the game has texts for.
// Codes look like "en", "es-419" or "zh-Hans", and case matters.
namespace LanguageData {

struct Language {
  std::string code;
  std::string name;
};

// The code itself for a language without a known name.
std::string GetLanguageName(std::string_view code);
std::vector<Language> GetAvailableLanguages();
bool IsLocaleAvailable(std::string_view code);
std::string GetCurrentLocaleCode();

// "pt" for "pt-BR" and "pt_BR".
std::string_view GetBaseLanguageCode(std::string_view code);
// The code itself, else its base language, else another variant of that language. Chinese first keeps to
// the script that the code names or that its region implies: "zh-TW" finds "zh-Hant", "zh-CN" "zh-Hans".
std::optional<std::string> FindBestMatchingLocale(std::string_view requested);

std::optional<std::string> GetSystemLocaleWithRegion(const platform::DeviceLocale& device);
// The available language that suits the device best.
std::optional<std::string> GetSystemLanguageCode(const platform::DeviceLocale& device);

}  // namespace LanguageData
