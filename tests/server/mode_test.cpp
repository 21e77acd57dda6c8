#include "duel.h"
#include "server/game/scoreboard.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ServerModes, EndAMatchExactlyWhenItIsDecidedAndFlagTheShotsThatCould) {
  using enum GameModes;
  struct Case {
    GameModes mode;
    std::string_view shots;     // The first side's and the second's in turn.
    std::string_view decisive;  // A mark under each shot that could have ended it.
    Side winner;
  };
  for (const auto& [mode, shots, decisive, winner] : std::vector<Case>{
           {CLASSIC, "G-G-G-", ".....!", Side::First},
           {CLASSIC, "-G-G-G", ".....!", Side::Second},
           {CLASSIC, "GGGGGGGGG-", ".........!", Side::First},
           {CLASSIC, "G-GGGGGGG", ".......!!", Side::First},
           {BULLS_EYE, "----------GG-G", ".........!.!.!", Side::Second},
           {TWO_IN_ROW, "GGG", "..!", Side::First},
           {TWO_IN_ROW, "G---GG-G", "..!...!!", Side::Second},
       }) {
    Scoreboard board(mode);
    std::string flagged;
    for (const char shot : shots) {
      EXPECT_FALSE(board.Winner()) << shots;
      const Side striker = kSides[flagged.size() % 2];
      flagged += board.IsDecisive(striker) ? '!' : '.';
      board.Record(striker, shot == 'G');
    }
    EXPECT_EQ(flagged, decisive) << shots;
    EXPECT_EQ(board.Winner(), winner) << shots;
  }
}

TEST(ServerModes, ClassicGoesToExtraRounds) {
  TestServer server;
  Duel duel(server);
  duel.Play("GG--GG--GG-");
  const SwitchTurn& turn = duel.NextTurn();
  EXPECT_EQ(turn.turnCount, 12);
  EXPECT_TRUE(turn.decisiveShot);
  EXPECT_THAT(turn.bullsEyePosList, IsEmpty());
  EXPECT_THAT(turn.turnId == 1 ? turn.secondPlayerScoreList : turn.firstPlayerScoreList,
              ElementsAre(1, 0, 1, 0, 1, 0));
  duel.Shoot(kCorner);
  duel.Save(kWrongWay);

  const wire::Object end = duel.Follower().Await("game_end");
  const bool isFirst = turn.turnId == 1;
  EXPECT_EQ(end.GetInt("gwbpi"), turn.turnId);
  EXPECT_EQ(end.GetInt(isFirst ? "fpg" : "spg"), 4);
  EXPECT_EQ(end.GetInt(isFirst ? "spg" : "fpg"), 3);
  EXPECT_THAT(end.GetInts(isFirst ? "fps" : "sps"), ElementsAre(1, 0, 1, 0, 1, 1));
}

TEST(ServerModes, BullsEyeCountsOnlyTargetsThatTheKeeperLetsThrough) {
  TestServer server;
  Duel duel(server, GameModes::BULLS_EYE);
  const MatchTuning tuning = MatchTuning::Load();
  for (int round = 0; round < 3; ++round) {
    const StrikerOutputValues hit = duel.Shoot(duel.NextTurn().bullsEyePosList.at(round));
    EXPECT_TRUE(hit.willBullsEyeHit);
    EXPECT_EQ(hit.bullsTargetIndex, round);
    EXPECT_EQ(duel.Save({.end = {0, 40}, .swipeTime = -0.5f}), SaveType::HIT);

    duel.NextTurn();
    if (round == 0) {
      const StrikerOutputValues shot = duel.Shoot(duel.turn.bullsEyePosList.at(0));
      EXPECT_EQ(duel.Save(KeeperCalculations(shot, tuning, 0).BestSwipe()), SaveType::SAVE);
    } else {
      EXPECT_EQ(duel.Shoot(kMiddle).bullsTargetIndex, -1);
      EXPECT_EQ(duel.Save({.end = {0, 40}, .swipeTime = -0.5f}), SaveType::MISS);
    }
  }
  EXPECT_EQ(&duel.Winner(), &duel.Opener());
}

TEST(ServerModes, TwoInARowShowsOnlyTheRunningStreak) {
  TestServer server;
  Duel duel(server, GameModes::TWO_IN_ROW);
  duel.Play("G---G---G--G");
  const SwitchTurn& turn = duel.NextTurn();
  const auto& opener = turn.turnId == 1 ? turn.firstPlayerScoreList : turn.secondPlayerScoreList;
  const auto& follower = turn.turnId == 1 ? turn.secondPlayerScoreList : turn.firstPlayerScoreList;
  EXPECT_THAT(opener, ElementsAre(-1, -1, -1, -1, -1));
  EXPECT_THAT(follower, ElementsAre(-1, -1, -1, -1, -1, 1));
  duel.Shoot(kCorner);
  duel.Save(kWrongWay);
  duel.Play("G");
  EXPECT_EQ(&duel.Winner(), &duel.Follower());
}

}  // namespace
}  // namespace server
