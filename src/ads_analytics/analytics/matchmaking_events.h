#pragma once

// The analytics events of the search for an opponent.
namespace FirebaseUtils {

void MatchmakingTier();
void UserMatchingStartedEvent();
// `gameMode` is the match's own number: 0 classic, 1 bull's-eye, 2 two in a row.
void UserMatchingFoundEvent(int gameMode);
// The entry fee.
void CoinChangeZureVodor();
void CancelledMatchmaking();

}  // namespace FirebaseUtils
