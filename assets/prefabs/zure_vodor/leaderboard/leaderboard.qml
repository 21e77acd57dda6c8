import Home

ComingSoonPage {
    objectName: "leaderboardScreen"
    titleKey: "LEADERBOARD"
    textKey: "Leaderboard_Soon"
    picture: "Sprites/Icons/trophy"
}
