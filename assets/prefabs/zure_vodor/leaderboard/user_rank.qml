import Leaderboard

RankRow {}
