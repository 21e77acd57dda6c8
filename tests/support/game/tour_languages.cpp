#include "support/game/tour_languages.h"

#include <cstdlib>

std::vector<std::string> TourLanguages() {
  if (const char* language = std::getenv("FOOTBALL_LANGUAGE")) return {language};
  return {"en", "es", "fr", "nl", "uk", "de", "zh-Hans", "zh-Hant", "it", "ru", "tr", "pt"};
}
