#pragma once

#include <string>
#include <string_view>
#include <vector>

class GameDriver;

// The languages in which a tour of several languages plays: every one that the game speaks, or only
// FOOTBALL_LANGUAGE when `./dev screenshots` asks for that one. In any but English the tour fails on a text
// that is shown in English (language_check.h).
std::vector<std::string> TourLanguages();
// The same for a tour that plays only a few languages: `usual`, or only FOOTBALL_LANGUAGE when it is set.
std::vector<std::string> TourLanguages(std::vector<std::string> usual);

// A tour's picture, `name`, once `control` is shown and the screen has settled.
void ShootOnceShown(GameDriver& game, std::string_view control, std::string_view name);
