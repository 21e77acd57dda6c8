import Leaderboard

PlayerCount {}
