/*
 * Plays duels turn by turn and checks the server's verdicts, its timing, and which messages it
 * accepts, passes on or ignores. A Duel pairs two clients, the striker sends a shot, the keeper a
 * swipe, and the tests compare what both are told with the game's own rules and constants.
 * Messages stay in an inbox until taken, so leftovers are taken or cleared before a later check
 * relies on it. Times are measured on the server's simulated clock.
 */
#include "duel.h"
#include "match/rules/shot_context.h"
#include "match/rules/shot_keys.h"
#include "wire/keyed_record.h"

namespace server {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

// Leaves the message in the inbox for the caller to take. If it does not come within WaitUntil's
// 60 seconds, value() throws and the test fails. The result is a multiple of 0.05, and 0 if the
// message is already there.
double SecondsUntil(TestClient& client, std::string_view command) {
  return client.server.WaitUntil([&] { return client.Has(command); }).value();
}

TEST(ServerTurn, TheVerdictIsWhatTheKeeperPredictsFromTheTrajectory) {
  TestServer server;
  for (const char* userId : {"ann", "bob"}) {
    server->EditPlayer(userId, [](Player& player) {
      // The prediction below uses level 4 as well. Both players need it, as either may be the
      // keeper.
      player.profile.userPlayingAttributes.goalKeeping.playerLevel = 4;
      player.profile.currentCoins = 99'000;
    });
  }
  MatchTuning tuning = MatchTuning::Load();
  tuning.keeper.SetPlayerGoalKeeping(4);
  server->Settings().conditions = ConditionChances{.wind = 0.3f};
  base::Random random(7);
  std::set<SaveType> seen;
  // Ten matches of six turns give 60 shots. The fixed seeds make the run repeatable, which the
  // count of verdicts at the end relies on.
  for (int match = 0; match < 10; ++match) {
    Duel duel(server);
    for (int turn = 0; turn < 6; ++turn) {
      duel.NextTurn();
      const StrikerOutputValues shot = duel.Shoot({random.Range(-4.5f, 4.5f), random.Range(0.2f, 2.2f)});
      const KeeperCalculations rules(shot, tuning, duel.start.GetFloat("keeper_t_dash"));
      // Starts from the best swipe and spoils its time and end at random, so that saves and misses
      // both occur.
      KeeperSwipe swipe = rules.BestSwipe();
      swipe.swipeTime += random.Range(-0.35f, 0.35f);
      swipe.end.x += random.Range(-60.0f, 60.0f);
      const SaveType predicted = rules.Judge(swipe).output.save;
      EXPECT_EQ(duel.Save(swipe), predicted);
      seen.insert(predicted);
    }
    // Leaving the match unfinished, as the next one is asked for on new connections.
    for (TestClient* player : {&duel.Opener(), &duel.Follower()}) player->Send("go_home");
  }
  // Guards the test itself: if the random shots and swipes stopped reaching five different
  // verdicts, the comparison above would cover less than it seems to.
  EXPECT_EQ(seen.size(), 5);
}

TEST(ServerTurn, LeavesTimeForKickFlightAndBanner) {
  TestServer server;
  Duel duel(server);
  duel.NextTurn();
  const StrikerOutputValues shot = duel.Shoot(kCorner);
  EXPECT_TRUE(shot.IsPlayable());
  EXPECT_EQ(shot.stopperHitIndex, -1);
  EXPECT_THAT(shot.ballMockSpeed, AllOf(Ge(45), Le(100)));
  duel.Save(kWrongWay);
  // The least time the players need to see the turn through: the kick, the flight and the banner,
  // with two half-second margins. The switch may come up to one second later, but not earlier.
  const double shown =
      0.5 + StrikerAnimDuration(shot.strikerAnim) + shot.shotDuration + 0.5 + Constants::SwitchTurnDelay;
  EXPECT_THAT(SecondsUntil(duel.Striker(), "switch_turn"), AllOf(Ge(shown), Le(shown + 1)));
}

TEST(ServerTurn, AStrikerWhoNeverSwipesIsTimedOutAndLoses) {
  TestServer server;
  Duel duel(server);
  for (int round = 0; round < 3; ++round) {
    // The turn announces its time in milliseconds, while the wait below is in seconds: 7500 there
    // is 7.5 here, with up to a second of grace.
    EXPECT_EQ(duel.NextTurn().timeLeftInCurrentTurn, 7500);
    EXPECT_THAT(SecondsUntil(duel.Keeper(), "timeout"), AllOf(Ge(7.5), Le(8.5)));
    duel.Keeper().Take("timeout");
    // A shot sent after the timeout must find the turn closed. Were it still taken, the striker
    // would get a striker_response.
    duel.Striker().Send("striker_response", ShotRequest(duel.turn, kCorner));
    EXPECT_FALSE(duel.Striker().Has("striker_response"));
    duel.Play("G");
  }
  EXPECT_EQ(&duel.Winner(), &duel.Follower());
}

TEST(ServerTurn, TwoPlayersWhoNeverSwipeDoNotDrawForEver) {
  TestServer server;
  Duel duel(server);
  // Two silent players need longer than the default limit of 60 seconds. The test leaves open who
  // wins and asks only that the match ends and the coins of both still add up to 4000.
  EXPECT_TRUE(server.WaitUntil([&] { return duel.Opener().Has("game_end"); }, 150));
  EXPECT_EQ(server.Profile("ann").currentCoins + server.Profile("bob").currentCoins, 4000);
}

TEST(ServerTurn, ASilentKeeperIsJudgedAsStandingStill) {
  TestServer server;
  Duel duel(server);
  for (const auto& [aim, expected] :
       {std::pair{kCorner, SaveType::NOT_SAVE}, {kMiddle, SaveType::SAVE}, {kWide, SaveType::OUT}}) {
    duel.NextTurn();
    const StrikerOutputValues shot = duel.Shoot(aim);
    const double kickAndFlight = StrikerAnimDuration(shot.strikerAnim) + shot.shotDuration;
    // With no swipe to judge, the verdict must still wait until the ball has been kicked and has
    // landed.
    EXPECT_GT(SecondsUntil(duel.Striker(), "keeper_response"), kickAndFlight);
    EXPECT_EQ(wire::ReadKeys<KeeperOutputValues>(duel.Striker().Take("keeper_response")).save, expected);
    // Take returns the oldest message of a name, so one left over from this turn could be mistaken
    // for an answer in the next.
    duel.Keeper().inbox.clear();
    // The striker is watching a replay by now.
    EXPECT_GT(SecondsUntil(duel.Striker(), "switch_turn"), kickAndFlight + Constants::SwitchTurnDelay);
  }
}

TEST(ServerTurn, BothFaceTheSameWindFogAndStoppers) {
  // A chance of 1 makes each condition certain, so the test does not depend on the seed to get
  // them.
  TestServer server({.conditions = ConditionChances{1, 1, 1}});
  Duel duel(server);
  const SwitchTurn first = duel.NextTurn();
  EXPECT_TRUE(first.fogStatus && first.stopperData.showStopper);
  const float drift = WindDisplacement(first.wind);
  EXPECT_NE(drift, 0);
  // Aimed at the middle, the ball ends where the wind alone carries it, give or take 0.11.
  EXPECT_NEAR(duel.Shoot(kMiddle).ballFinalPosition.x, drift, 0.11);
  duel.Save(kWrongWay);

  const SwitchTurn second = duel.NextTurn();
  EXPECT_EQ(second.wind, first.wind);
  ASSERT_EQ(second.stopperData.stoppersPos, first.stopperData.stoppersPos);
  const Vec3 last = second.stopperData.stoppersPos.back();
  // How far along the way from the ball to the goal plane the last stopper stands, as a fraction.
  const float share =
      (last.z - Constants::BALL_POSITION.z) / (Constants::GoalZPlane - Constants::BALL_POSITION.z);
  // Aims so that the ball meets the stopper in spite of the wind, whose push grows with the square
  // of the share. Say the stopper is at x = 1, the share 0.5 and the drift 0.4: the aim is 1 / 0.5
  // - 0.4 * 0.5 = 1.8, and halfway the ball is at 1.8 * 0.5 + 0.4 * 0.25 = 1.
  const StrikerOutputValues blocked = duel.Shoot({last.x / share - drift * share, 0.5f});
  EXPECT_EQ(blocked.stopperHitIndex, std::ssize(second.stopperData.stoppersPos) - 1);
  EXPECT_EQ(duel.Save(kWrongWay), SaveType::STOPPER);
  const SwitchTurn third = duel.NextTurn();
  // Picks the list of the player whose shot was just blocked; a first entry of 0 means that it did
  // not count as a goal.
  EXPECT_EQ((third.turnId == 1 ? third.secondPlayerScoreList : third.firstPlayerScoreList).at(0), 0);
}

TEST(ServerTurn, IgnoresTheWrongSenderTheWrongTurnAndWhatIsNoNumber) {
  constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  TestServer server;
  Duel duel(server);
  const SwitchTurn turn = duel.NextTurn();
  TestClient& striker = duel.Striker();
  TestClient& keeper = duel.Keeper();
  using Flaws = std::vector<wire::Object::Entry>;

  keeper.Send("striker_response", ShotRequest(turn, kCorner));
  keeper.Send("keeper_response", SaveRequest(turn, kWrongWay));
  // A stranger in the right zone, but not in this match.
  server.Connect("eve", SFSCustom::GAMEPLAY_ZONE).Send("striker_response", ShotRequest(turn, kCorner));
  // Each entry spoils one field of a request that is otherwise good, so a refusal can only be due
  // to that field.
  for (const auto& [key, value] : Flaws{{"tc", 2},
                                        {"rc", 0},
                                        {"ballX", kNoNumber},
                                        {"drawSpeed", kInfinity},
                                        {"shot_type", 6},
                                        {"shot_type", -1},
                                        {"delta_x", "left"},
                                        {"move_used", 7}}) {
    striker.Send("striker_response", ShotRequest(turn, kCorner).Put(key, value));
  }
  // These lie just outside the range of lines: 10 is still relayed in the chat test below.
  for (const int line : {-1, 11}) striker.Send("in_game_chat", {{"chat_id", line}});
  for (const int direction : {0, 2, INT_MIN}) keeper.Send("keeper_pos", {{"keeper_pos", direction}});
  striker.Send("keeper_pos", {{"keeper_pos", 1}});
  EXPECT_THAT(striker.inbox, IsEmpty());
  EXPECT_THAT(keeper.inbox, IsEmpty());

  // The proper shot is still accepted, so none of the refused ones has used up the turn.
  duel.Shoot(kCorner);
  striker.Send("striker_response", ShotRequest(turn, kMiddle));
  striker.Send("keeper_response", SaveRequest(turn, kWrongWay));
  for (const auto& [key, value] : Flaws{{"tc", 0}, {"swipeTime", kNoNumber}, {"keeper_pos", kNoNumber}}) {
    keeper.Send("keeper_response", SaveRequest(turn, kWrongWay).Put(key, value));
  }
  EXPECT_THAT(striker.inbox, IsEmpty());

  // He has not moved, whatever he says; had he, the ball would come straight at him.
  EXPECT_NE(duel.Save({.keeperX = kCorner.x}), SaveType::SAVE);
  keeper.Send("keeper_response", SaveRequest(turn, kWrongWay));
  EXPECT_THAT(striker.inbox, IsEmpty());
}

TEST(ServerTurn, HugeNumbersGiveAnOrdinaryShotAndVerdict) {
  TestServer server;
  Duel duel(server);
  // Finite, so a check for NaN and infinity lets it through, yet close to the largest float, about
  // 3.4e38: merely doubling it overflows.
  for (const float huge : {3e38f, -3e38f}) {
    wire::Object shot = ShotRequest(duel.NextTurn(), {huge, huge});
    for (const char* key : {"ballZ", "drawSpeed", "delta_x", "delta_y", "bcp"}) shot.Put(key, huge);
    duel.Striker().Send("striker_response", shot);
    const auto flight = wire::ReadKeys<StrikerOutputValues>(duel.Keeper().Take("striker_response"));
    EXPECT_TRUE(flight.IsPlayable());
    EXPECT_LE(flight.ballActualSpeed, 21);
    EXPECT_FLOAT_EQ(flight.ballFinalPosition.z, Constants::GoalZPlane);

    duel.Keeper().Send("keeper_response", SaveRequest(duel.turn, {{huge, huge}, {-huge, -huge}, huge, huge}));
    const auto verdict = wire::ReadKeys<KeeperOutputValues>(duel.Keeper().Take("keeper_response"));
    // The verdict goes back to the clients, so its numbers must be tame as well, not just the
    // flight's.
    EXPECT_LT(std::abs(verdict.swipeTime), 3);
    EXPECT_TRUE(std::isfinite(verdict.swipeAngle));
    duel.Striker().inbox.clear();
  }
}

TEST(ServerTurn, RelaysChatAndTheKeepersSteps) {
  TestServer server;
  Duel duel(server);
  duel.NextTurn();
  duel.Keeper().Send("in_game_chat", {{"chat_id", 10}});
  EXPECT_EQ(duel.Striker().Take("in_game_chat").GetInt("chat_id"), 10);
  // Seven steps are sent but only five reach the striker, and the keeper gets no echo of his own.
  for (int step = 0; step < 7; ++step) duel.Keeper().Send("keeper_pos", {{"keeper_pos", 1}});
  EXPECT_EQ(duel.Striker().inbox.size(), 5);
  EXPECT_THAT(duel.Keeper().inbox, IsEmpty());
  duel.Shoot({1.1f, 0.9f});
  // The same kind of claim that is refused to a keeper who has not moved holds here, because the
  // steps above were made.
  EXPECT_EQ(duel.Save({.keeperX = 1.04f}), SaveType::SAVE);
}

TEST(ServerTurn, APauseShowsInThePingButHaltsNothing) {
  TestServer server;
  Duel duel(server);
  duel.NextTurn();
  // Asks through the keeper's ping how the server sees the striker, and checks on each call that
  // the keeper himself stays at 5.
  const auto strikerIs = [&] {
    duel.Keeper().Send("ping");
    const wire::Object reply = duel.Keeper().Take("ping");
    EXPECT_EQ(reply.GetInt("ping_state_player"), 5);
    return static_cast<PING_STATUS>(reply.GetInt("ping_state_opponent"));
  };
  duel.Striker().Send("app_paused");
  EXPECT_EQ(strikerIs(), PING_STATUS::OPPONENT_MINIMISED);
  // The pause does not stop the turn's clock: the timeout comes within 9 seconds, as it would for
  // a striker who is there.
  EXPECT_LT(SecondsUntil(duel.Striker(), "timeout"), 9);
  duel.Striker().Send("sync_time");
  EXPECT_EQ(strikerIs(), PING_STATUS::OPPONENT_CONNECTED);
  // Neither player sends anything for 7 seconds. The keeper's own ping then ends his silence,
  // while the striker's goes on and shows as a weak network.
  server.Wait(7);
  EXPECT_EQ(strikerIs(), PING_STATUS::OPPONENT_LOW_NETWORK);
}

}  // namespace
}  // namespace server
