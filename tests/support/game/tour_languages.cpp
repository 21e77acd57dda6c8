#include "support/game/tour_languages.h"

#include <cstdlib>

std::vector<std::string> TourLanguages() {
  return TourLanguages({"en", "es", "fr", "nl", "uk", "de", "zh-Hans", "zh-Hant", "it", "ru", "tr", "pt"});
}

std::vector<std::string> TourLanguages(std::vector<std::string> usual) {
  if (const char* language = std::getenv("FOOTBALL_LANGUAGE")) return {language};
  return usual;
}
