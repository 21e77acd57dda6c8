import Home

// The profile of a player on the leaderboard.
ProfilePopup { controller: "Leaderboard::LeaderboardProfileManager" }
