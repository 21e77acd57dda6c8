/*
 * Pure calculations for the ladder and its button, with no state kept between calls. League
 * indices count up from the lowest, while scroll positions count down from the top, so a higher
 * index gives a smaller position.
 */
#include "progression/leagues/league_ladder.h"

#include <algorithm>
#include <charconv>

#include "ui/language/language_utils.h"

namespace Leagues {

std::optional<Color> ParseHtmlColour(std::string_view code) {
  if (code.size() != 7 && code.size() != 9) return std::nullopt;
  if (code.front() != '#') return std::nullopt;
  unsigned value = 0;
  const char* end = code.data() + code.size();
  const auto [stop, error] = std::from_chars(code.data() + 1, end, value, 16);
  // The whole string must be used up, so "#51AAGG" fails instead of passing as 0x51AA.
  if (error != std::errc() || stop != end) return std::nullopt;
  if (code.size() == 7) return Color::FromRgb(value);
  // The last two digits are the opacity: "#51AAF3CC" gives 0x51AAF3 at 204 / 255 = 0.8.
  return Color::FromRgb(value >> 8, static_cast<float>(value & 0xff) / 255.f);
}

std::string LeagueName(const std::string& serverName) {
  return LanguageUtils::GetLocaleStringOr("League_" + serverName, serverName);
}

std::string EmblemOf(int index) {
  constexpr int kHighestDrawn = 5;
  return fmt::format("Sprites/Atlases/Leaderboard/league_emblem_{}", std::clamp(index, 0, kHighestDrawn));
}

float LadderProgress(int index, int count) {
  if (count <= 0) return 0;
  // The ladder lists the highest league first, so a league's distance from the top is its count less one.
  if (count - index < 4) return 0;
  // Of 10 leagues, index 0 gives 1, index 6 gives 0.4, and 7 to 9 have already returned 0.
  return std::clamp(1 - static_cast<float>(index) / static_cast<float>(count), 0.f, 1.f);
}

float OvershootProgress(int index, int count, float factor) {
  // For league 5 of 10 this is 0.5: a factor of 1.03 stops at 0.485, 0.97 at 0.515.
  const float fromFoot = 1 - LadderProgress(index, count);
  return std::clamp(1 - fromFoot * factor, 0.f, 1.f);
}

Move MoveBetween(int oldIndex, int newIndex) {
  return newIndex > oldIndex ? Move::PROMOTED : newIndex < oldIndex ? Move::DEMOTED : Move::NONE;
}

}  // namespace Leagues
