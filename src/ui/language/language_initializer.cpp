/*
 * Settles the game's language at start-up. A stored preference is matched against the available
 * locales; without one, the choice falls through device language, configured fallback and first
 * available language. Each branch of InitializeLanguage ends by handing a code to
 * CurrentLanguage::SetCode, except that an exact match of the saved code goes straight to
 * engine::SelectLocale.
 */
#include "ui/language/language_initializer.h"

#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "ui/language/current_language.h"
#include "ui/language/language_data.h"

REGISTER_BEHAVIOUR(LanguageInitializer);

using base::log::Debug;
using LanguageData::GetLanguageName;

// The tables need no warming up, so the language is settled before any screen asks for a text.
void LanguageInitializer::OnCreate() { InitializeLanguage(platform::DeviceLocale::Detect()); }

void LanguageInitializer::InitializeLanguage(const platform::DeviceLocale& device) const {
  Debug("=== Language Initialization Started ===");
  Debug("Available languages in project: {}", fmt::join(engine::AvailableLocales(), ", "));
  // The key's presence alone decides here. A saved code that matches nothing still takes this
  // branch, and ApplySavedLanguage then falls back on detection itself.
  if (engine::prefs::HasKey(CurrentLanguage::LANGUAGE_KEY)) {
    ApplySavedLanguage(device);
  } else {
    Debug("First launch detected - detecting system language...");
    const std::string code = GetInitialLanguage(device);
    CurrentLanguage::SetCode(code);
    Debug("First launch - setting language to: {} ({})", code, GetLanguageName(code));
  }
  Debug("=== Language Initialization Complete ===");
}

// Three outcomes, depending on the match. With "pt-BR" saved and only "pt" available, the match
// differs from the saved code, so "pt" goes to SetCode and replaces it. With no variant at all,
// the language is chosen as on a first launch.
void LanguageInitializer::ApplySavedLanguage(const platform::DeviceLocale& device) const {
  const std::string saved = CurrentLanguage::GetCode();
  Debug("Found saved language preference: {}", saved);
  const auto match = LanguageData::FindBestMatchingLocale(saved);
  if (!match) {
    base::log::Warning("Saved language '{}' and its variants not available. Resetting.", saved);
    CurrentLanguage::SetCode(GetInitialLanguage(device));
  } else if (*match != saved) {
    Debug("Saved language '{}' not available, using fallback: {}", saved, *match);
    CurrentLanguage::SetCode(*match);
  } else {
    engine::SelectLocale(saved);
    Debug("Applied saved language: {} ({})", saved, GetLanguageName(saved));
  }
}

// Only picks a code and applies nothing: both callers in this class pass the result to SetCode.
std::string LanguageInitializer::GetInitialLanguage(const platform::DeviceLocale& device) const {
  Debug("--- Detecting Initial Language ---");
  if (const auto code = LanguageData::GetSystemLanguageCode(device)) {
    Debug("✓ Using device language: {}", *code);
    return *code;
  }
  Debug("✗ Device language not available in project");
  Debug("Trying fallback language: {}", fallbackLanguageCode);
  // The fallback is a field that can be set to another code, so it is checked like any other
  // language before use.
  if (LanguageData::IsLocaleAvailable(fallbackLanguageCode)) {
    Debug("✓ Using fallback language: {}", fallbackLanguageCode);
    return fallbackLanguageCode;
  }
  Debug("✗ Fallback language '{}' not available", fallbackLanguageCode);
  const auto available = LanguageData::GetAvailableLanguages();
  // Must come before front(), which is undefined on an empty vector.
  if (available.empty()) {
    base::log::Warning("No languages available, defaulting to 'en'");
    return "en";
  }
  Debug("✓ Using first available language: {} ({})", available.front().code, available.front().name);
  return available.front().code;
}

void LanguageInitializer::TestLanguageDetection() {
  const auto device = platform::DeviceLocale::Detect();
  base::log::Info("Device locale: {}", LanguageData::GetSystemLocaleWithRegion(device).value_or("null"));
  base::log::Info("Best match: {}", LanguageData::GetSystemLanguageCode(device).value_or("null"));
  base::log::Info("Available locales: {}", fmt::join(engine::AvailableLocales(), ", "));
}

void LanguageInitializer::TestFallbackLogic() {
  for (const std::string_view code : {"en-IN", "es-MX", "pt-BR", "zh-Hans", "en", "es", "pt"}) {
    base::log::Info("Test: '{}' -> '{}'", code, LanguageData::FindBestMatchingLocale(code).value_or("null"));
  }
}
