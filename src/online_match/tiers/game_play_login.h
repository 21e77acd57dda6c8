#pragma once

// The ways from a menu onto the pitch.
namespace GamePlayLogin {

// Starts the search for a match of this tier, or offers coins to a player who cannot pay its fee. The fee
// itself is taken by the server, once an opponent is found.
void TierSelection(int tier);
// Only names the tier that the next search is for.
void SelectTier(int tier);
void PracticeMode();

}  // namespace GamePlayLogin
