/*
 * Keeps the chosen language code in the preferences and passes a new choice on to the engine.
 * SetCode checks the code first, so a refused one changes neither the stored value nor the
 * language on show.
 */
#include "ui/language/current_language.h"

#include "base/log.h"
#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "ui/language/language_data.h"

namespace CurrentLanguage {

std::string GetCode() { return engine::prefs::GetString(LANGUAGE_KEY, LanguageData::GetCurrentLocaleCode()); }

std::string GetName() { return LanguageData::GetLanguageName(GetCode()); }

void SetCode(std::string_view code) {
  if (!LanguageData::IsLocaleAvailable(code)) {
    base::log::Warning("Invalid language code: {}. Language not available in project.", code);
    return;
  }
  engine::prefs::SetString(LANGUAGE_KEY, code);
  // The preferences are saved before the language is switched, so the choice is already stored
  // when the texts change.
  engine::prefs::Save();
  engine::SelectLocale(code);
  base::log::Info("Language set to: {} ({})", code, LanguageData::GetLanguageName(code));
}

// Only the stored choice goes; the language on show stays selected, and GetCode now reports that
// one.
void ClearSavedLanguage() {
  engine::prefs::DeleteKey(LANGUAGE_KEY);
  engine::prefs::Save();
  base::log::Info("Cleared saved language preference");
}

}  // namespace CurrentLanguage
