/*
 * Finds names for language codes and matches what the device reports to a language that the game
 * has. GetSystemLanguageCode tries the device's locale, then its system language, and hands each
 * to FindBestMatchingLocale, which goes from the exact code to ever looser matches. An empty
 * optional means that nothing fitted, and the choice of a fallback is left to the caller.
 */
#include "ui/language/language_data.h"

#include "base/log.h"
#include "engine/assets/localisation.h"

namespace LanguageData {
namespace {

using enum platform::SystemLanguage;

// clang-format off
const std::map<std::string_view, std::string_view> languageNames = {
    {"en", "English"}, {"en-IN", "English (India)"}, {"en-US", "English (US)"},
    {"en-GB", "English (UK)"}, {"es", "Español"}, {"es-ES", "Español (España)"},
    {"es-MX", "Español (México)"}, {"es-419", "Español (Latinoamérica)"}, {"fr", "Français"},
    {"de", "Deutsch"}, {"pt", "Português"}, {"pt-BR", "Português (Brasil)"},
    {"pt-PT", "Português (Portugal)"}, {"it", "Italiano"}, {"ru", "Русский"},
    {"nl", "Nederlands"}, {"uk", "Українська"}, {"tr", "Türkçe"},
    {"zh-Hans", "简体中文"}, {"zh-Hant", "繁體中文"}, {"ja", "日本語"},
    {"ko", "한국어"}, {"ar", "العربية"}, {"pl", "Polski"},
    {"cs", "Čeština"}, {"da", "Dansk"}, {"fi", "Suomi"},
    {"hu", "Magyar"}, {"no", "Norsk"}, {"sv", "Svenska"},
    {"th", "ไทย"}, {"vi", "Tiếng Việt"}, {"uz", "O'zbek"},
    {"hi", "हिन्दी"}, {"bn", "বাংলা"}, {"id", "Bahasa Indonesia"},
    {"ms", "Bahasa Melayu"}, {"tl", "Tagalog"}, {"fil", "Filipino"},
};

// Chinese without a script is taken as Simplified. A system language that is not listed here gives
// no match.
const std::map<platform::SystemLanguage, std::string_view> systemLanguageMap = {
    {English, "en"}, {Spanish, "es"}, {French, "fr"}, {German, "de"},
    {Italian, "it"}, {Portuguese, "pt"}, {Russian, "ru"}, {Dutch, "nl"},
    {Ukrainian, "uk"}, {Turkish, "tr"}, {ChineseSimplified, "zh-Hans"}, {ChineseTraditional, "zh-Hant"},
    {Chinese, "zh-Hans"}, {Japanese, "ja"}, {Korean, "ko"}, {Arabic, "ar"},
    {Polish, "pl"}, {Czech, "cs"}, {Danish, "da"}, {Finnish, "fi"},
    {Hungarian, "hu"}, {Norwegian, "no"}, {Swedish, "sv"}, {Thai, "th"},
    {Vietnamese, "vi"}, {Hindi, "hi"}, {Indonesian, "id"},
};
// clang-format on

// Chinese is written in two scripts, and a reader of one may not read the other. A device names the script
// ("zh-Hant-TW") or only the region ("zh-TW", "zh_HK"), which implies it.
std::optional<std::string> ChineseScriptOf(std::string_view code) {
  // A base of "zh" also guarantees the two characters that substr(2) skips below.
  if (GetBaseLanguageCode(code) != "zh") return std::nullopt;
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kScripts = {{
      {"Hant", "zh-Hant"},
      {"TW", "zh-Hant"},
      {"HK", "zh-Hant"},
      {"MO", "zh-Hant"},
      {"Hans", "zh-Hans"},
      {"CN", "zh-Hans"},
      {"SG", "zh-Hans"},
  }};
  // At the top of each round `rest` begins with a separator, which is dropped before the subtag is
  // read. "zh-Hant-TW" leaves "-Hant-TW", and the first subtag, "Hant", settles it. "zh_HK" has
  // only "HK", which gives "zh-Hant". A bare "zh" leaves nothing to read and has no answer.
  for (std::string_view rest = code.substr(2); !rest.empty();) {
    rest.remove_prefix(1);
    const std::string_view subtag = rest.substr(0, rest.find_first_of("-_"));
    rest.remove_prefix(subtag.size());
    const auto script =
        std::ranges::find(kScripts, subtag, &std::pair<std::string_view, std::string_view>::first);
    // The first known subtag from the left wins, so a script written before a region outranks it:
    // "zh-Hant-CN" is Traditional. Unknown subtags are skipped, and upper and lower case must
    // match the table.
    if (script != kScripts.end()) return std::string(script->second);
  }
  return std::nullopt;
}

}  // namespace

std::string GetLanguageName(std::string_view code) {
  const auto found = languageNames.find(code);
  // A code without an entry is shown as it stands, so a newly added locale still has a label.
  return std::string(found == languageNames.end() ? code : found->second);
}

std::vector<Language> GetAvailableLanguages() {
  std::vector<Language> languages;
  for (const std::string& code : engine::AvailableLocales())
    languages.push_back({code, GetLanguageName(code)});
  return languages;
}

bool IsLocaleAvailable(std::string_view code) {
  // The comparison is exact: "pt_BR" does not match "pt-BR", nor does "EN" match "en".
  return std::ranges::count(engine::AvailableLocales(), code) > 0;
}

std::string GetCurrentLocaleCode() { return engine::SelectedLocale(); }

// The result is a view into the argument, or the argument itself, and must not outlive the text
// behind it.
std::string_view GetBaseLanguageCode(std::string_view code) {
  for (const char separator : {'-', '_'}) {
    const auto position = code.find(separator);
    // "pt-BR" and "pt_BR" both give "pt". A separator in first place is not counted, since it
    // would leave an empty language.
    if (position != code.npos && position > 0) return code.substr(0, position);
  }
  return code;
}

std::optional<std::string> FindBestMatchingLocale(std::string_view requested) {
  if (requested.empty()) return std::nullopt;
  if (IsLocaleAvailable(requested)) {
    base::log::Debug("Found exact locale match: {}", requested);
    return std::string(requested);
  }
  // This comes before the base language, because cutting "zh-TW" down to "zh" would lose the
  // script that the region implies. For codes other than Chinese `script` is empty and the step is
  // passed over.
  if (const auto script = ChineseScriptOf(requested); script && IsLocaleAvailable(*script)) {
    base::log::Debug("Exact locale '{}' not found, using the same script: {}", requested, *script);
    return script;
  }
  const std::string_view language = GetBaseLanguageCode(requested);
  if (IsLocaleAvailable(language)) {
    base::log::Debug("Exact locale '{}' not found, using base language: {}", requested, language);
    return std::string(language);
  }
  // The last resort is any variant of the same language, the first in the engine's order. If the
  // game has "es-MX" but neither "es-AR" nor "es", a request for "es-AR" gets "es-MX". Chinese can
  // also end here, with the other script, when the wanted one is not available.
  for (const std::string& code : engine::AvailableLocales()) {
    if (GetBaseLanguageCode(code) != language) continue;
    base::log::Debug("Found alternative variant for '{}': {}", requested, code);
    return code;
  }
  base::log::Debug("No match found for '{}' or its base language '{}'", requested, language);
  return std::nullopt;
}

std::optional<std::string> GetSystemLocaleWithRegion(const platform::DeviceLocale& device) {
  // The culture name is used whole when there is one. Otherwise the parts are joined, "pt" and
  // "BR" to "pt-BR", or the language stands alone when the country is empty. Without a language
  // the country is of no use.
  if (!device.cultureName.empty()) return device.cultureName;
  if (device.language.empty()) return std::nullopt;
  return device.country.empty() ? device.language : device.language + "-" + device.country;
}

std::optional<std::string> GetSystemLanguageCode(const platform::DeviceLocale& device) {
  if (const auto locale = GetSystemLocaleWithRegion(device)) {
    base::log::Debug("Detected system locale: {}", *locale);
    // A locale that matches nothing does not end the search; the system language below may still
    // name one that the game has.
    if (auto match = FindBestMatchingLocale(*locale)) return match;
  }
  // This value carries no region, so it is only asked after the locale, which can tell variants
  // such as "pt-BR" and "pt-PT" apart.
  if (const auto entry = systemLanguageMap.find(device.systemLanguage); entry != systemLanguageMap.end()) {
    base::log::Debug("Detected system language: {}", entry->second);
    if (auto match = FindBestMatchingLocale(entry->second)) return match;
  }
  base::log::Debug("System language not available in any form");
  return std::nullopt;
}

}  // namespace LanguageData
