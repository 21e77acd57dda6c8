/*
 * Reads the system's locale through Qt and translates it into the game's own terms.
 */
#include "platform/device/device_locale.h"

#include <QtCore/QLocale>

namespace platform {
namespace {

SystemLanguage LanguageOf(const QLocale& locale) {
  using enum SystemLanguage;
  // Chinese is told apart by its script, which a table keyed by language cannot do. Simplified and
  // Traditional Han have their own values, and another script gives plain Chinese.
  if (locale.language() == QLocale::Chinese) {
    if (locale.script() == QLocale::SimplifiedHanScript) return ChineseSimplified;
    return locale.script() == QLocale::TraditionalHanScript ? ChineseTraditional : Chinese;
  }
  // clang-format off
  static const std::map<QLocale::Language, SystemLanguage> kLanguages = {
      {QLocale::English, English}, {QLocale::Spanish, Spanish}, {QLocale::French, French},
      {QLocale::German, German}, {QLocale::Italian, Italian}, {QLocale::Portuguese, Portuguese},
      {QLocale::Russian, Russian}, {QLocale::Dutch, Dutch}, {QLocale::Ukrainian, Ukrainian},
      {QLocale::Turkish, Turkish}, {QLocale::Japanese, Japanese}, {QLocale::Korean, Korean},
      {QLocale::Arabic, Arabic}, {QLocale::Polish, Polish}, {QLocale::Czech, Czech},
      {QLocale::Danish, Danish}, {QLocale::Finnish, Finnish}, {QLocale::Hungarian, Hungarian},
      {QLocale::NorwegianBokmal, Norwegian}, {QLocale::NorwegianNynorsk, Norwegian},
      {QLocale::Swedish, Swedish}, {QLocale::Thai, Thai}, {QLocale::Vietnamese, Vietnamese},
      {QLocale::Hindi, Hindi}, {QLocale::Indonesian, Indonesian}};
  // clang-format on
  const auto found = kLanguages.find(locale.language());
  // A language outside the table gives Unknown. Both written forms of Norwegian are listed, since
  // Qt treats them as separate languages.
  return found == kLanguages.end() ? Unknown : found->second;
}

}  // namespace

DeviceLocale DeviceLocale::Detect() {
  const QLocale system = QLocale::system();
  DeviceLocale locale{.systemLanguage = LanguageOf(system)};
  // The first entry is the most preferred one, and value(0) gives an empty text if the list is
  // empty. C is a neutral locale and not a language, so it is left out.
  if (const QString culture = system.uiLanguages().value(0); culture != u"C") {
    locale.cultureName = culture.toStdString();
  }
  // These come from the default locale, so they can differ from cultureName: "en-US" may stand
  // beside "de" and "DE".
  if (system.language() != QLocale::C) {
    locale.language = QLocale::languageToCode(system.language()).toStdString();
    locale.country = QLocale::territoryToCode(system.territory()).toStdString();
  }
  return locale;
}

}  // namespace platform
