/*
 * Chooses a tour's languages and takes its pictures; both overloads end in the one that reads
 * FOOTBALL_LANGUAGE, so the variable replaces even the full list.
 */
#include "support/game/tour_languages.h"

#include <cstdlib>

#include "support/game/game_driver.h"

std::vector<std::string> TourLanguages() {
  return TourLanguages({"en", "es", "fr", "nl", "uk", "de", "zh-Hans", "zh-Hant", "it", "ru", "tr", "pt"});
}

std::vector<std::string> TourLanguages(std::vector<std::string> usual) {
  if (const char* language = std::getenv("FOOTBALL_LANGUAGE")) return {language};
  return usual;
}

void ShootOnceShown(GameDriver& game, std::string_view control, std::string_view name) {
  game.WaitFor(control);
  game.Wait(0.6f);
  game.Screenshot(name);
}
