#pragma once

#include <string>

// What the player reads about the game modes, in his language, by the mode's number.
namespace GameModeContent {

std::string GetGameModeName(int index);
// The name in upper case.
std::string GetGameModeHeader(int index);
std::string GetGameModeDesc(int index);
// Empty for a mode that is never locked.
std::string GetLockedDesc(int index);

}  // namespace GameModeContent
