/*
 * Looks up the player's texts by key and adjusts their capitals and spacing, leaving translation
 * and the rules for capitals to the engine's localisation.
 */
#include "ui/language/language_utils.h"

#include "base/text.h"

namespace LanguageUtils {

std::string GetLocaleString(std::string_view key) { return engine::Localise(key); }

std::string GetLocaleStringOr(std::string_view key, std::string_view fallback) {
  // The English table decides whether a key counts as known; the text itself then comes from
  // Localise.
  return engine::FindText(key, "en") ? engine::Localise(key) : std::string(fallback);
}

std::string GetBallName(std::string_view id, std::string_view catalogueName) {
  // The id "7" looks up "Ball_7".
  return GetLocaleStringOr(fmt::format("Ball_{}", id), catalogueName);
}

std::string GetFirstCapitalizedLocaleString(std::string_view key) {
  return CapitalizeFirstLetter(GetLocaleString(key));
}

std::string GetCamelLocaleString(std::string_view key) { return ToCamelCase(GetLocaleString(key)); }

std::string GetSmartString(std::string_view key, std::initializer_list<engine::TextVariable> arguments) {
  return engine::Localise(key, arguments);
}

std::string CapitalizeFirstLetter(std::string_view input) { return engine::LocaliseTitle(input); }

std::string ToCamelCase(std::string_view input) {
  // Blank input goes back unchanged, with its spaces.
  if (base::Trim(input).empty()) return std::string(input);
  auto words = base::Split(input, ' ');
  // Repeated spaces leave empty words after the split. Without them, " red  ball " is joined to
  // "red ball" and becomes "Red Ball".
  std::erase(words, "");
  return engine::LocaliseTitle(fmt::to_string(fmt::join(words, " ")));
}

}  // namespace LanguageUtils
