#pragma once

// How the last online match went, for the result screen: the match client is gone by the time it opens.
namespace LastMatch {

// What UIData::newBagType holds after a match that brought no bag.
inline constexpr int kNoBag = -1;

inline int GameResult = 0;  // 1 for a win and -1 for a loss; 0 while a match is being played.
inline int MatchXPDiff = 0;
inline int turnCount = 0;  // The turns of both players.

}  // namespace LastMatch
