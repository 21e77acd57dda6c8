#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/math.h"

// The arithmetic of the league ladder, apart from its widgets.
namespace Leagues {

// "#51AAF3" or "#51AAF3CC"; nothing for anything else.
std::optional<Color> ParseHtmlColour(std::string_view code);

// The league's name in the player's language; a league the game has no text for keeps the server's name.
std::string LeagueName(const std::string& serverName);

// The emblem of league `index`, from the lowest: each has its own, and a league above the highest drawn takes
// the highest's.
std::string EmblemOf(int index);

// The scroll position, from 0 at the top to 1 at the bottom, that shows league `index` of `count`: the top
// three keep the ladder at its top.
float LadderProgress(int index, int count);
// Where a move to league `index` first scrolls, a little past it: the distance from the ladder's foot times
// `factor`, 1.03 for a climb (higher up) and 0.97 for a fall (lower down), never beyond the top or the foot.
float OvershootProgress(int index, int count, float factor);

// The move between two leagues that the ladder plays: none, up or down.
enum class Move { NONE, PROMOTED, DEMOTED };
Move MoveBetween(int oldIndex, int newIndex);

}  // namespace Leagues
