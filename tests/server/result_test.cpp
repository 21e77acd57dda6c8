/*
 * Plays matches on a test server and checks what their endings do to coins, XP, bags and
 * achievements. A match is played out, forfeited, abandoned while loading or cut off by a restart;
 * then the messages in the clients' inboxes and the profiles kept by the server are compared with
 * the expected result. The sums share one basis: a player starts with 2000 coins and stakes 400,
 * so a win leaves 2400 and a defeat 1600.
 */
#include "core/records/string_parser.h"
#include "duel.h"
#include "support/temporary_folder.h"

namespace server {
namespace {

using testing::IsEmpty;

// Claims a win in tier 4 whoever asks and however the match went, so what is paid has to come from
// the server's own result. An empty object means that nothing was due.
wire::Object AskForRewards(TestClient& client) {
  client.Send("update_data", {{"database_operation_type", "updateLevelAndBags"}, {"win", true}, {"tier", 4}});
  return client.Take("updateLevelAndBags");
}

// A claim names the wished balance, not the bonus, and adds a huge total that must not be adopted.
// The result only tells whether the balance moved, so callers check the amount through totalCoins.
bool ClaimBonus(TestClient& client, std::int64_t bonus) {
  const std::int64_t coins = client.ReadProfile().currentCoins;
  client.Ask("coins_delta_change_update", {{"current_coins", coins + bonus}, {"total_coins", 1 << 30}});
  return client.ReadProfile().currentCoins != coins;
}

TEST(ServerResults, PaysFromItsOwnResultOnceAndTellsTheClientAllThatChanged) {
  TestServer server({.botSkill = 0});
  server->EditPlayer("ann", [](Player& player) { player.profile.userXP = 90; });
  // This copy plays the client's memory: after the match only the reply's changed keys are parsed
  // into it. The comparison with the server's profile at the end therefore fails if the reply
  // leaves out a changed field.
  UserDetails onClient = server.InLobby("ann").ReadProfile();
  onClient.isNewPlayer = false;
  TestClient& ann = Search(server, "ann");
  ann.Await("opponent_joined");
  ann.Send("ready");
  EXPECT_EQ(AskForRewards(ann).Size(), 0);

  // The loop only looks for game_end and leaves it in the inbox, because the check after the loop
  // takes it.
  while (server.WaitUntil([&] { return ann.Has("switch_turn") || ann.Has("game_end"); }) &&
         !ann.Has("game_end")) {
    const auto turn = Unpack<SwitchTurn>(ann.Take("switch_turn"));
    if (turn.turnId == 1) {
      ann.Send("striker_response", ShotRequest(turn, {1.5f, 1}));
      // Sooner, it would reach the striker's client before that has taken up the shot.
      EXPECT_GT(server.WaitUntil([&] { return ann.Has("keeper_response"); }), 0.5);
    }
    ann.Await("keeper_response");
  }
  EXPECT_EQ(ann.Take("game_end").GetInt("gwbpi"), 1);

  const wire::Object rewards = AskForRewards(ann);
  ASSERT_TRUE(StringParser::TryParse(onClient, rewards.GetString("updated_info_key_wise")));
  // 2000 less the stake of 400, plus the pot of 800. The total below counts the pot alone.
  EXPECT_EQ(onClient.currentCoins, 2400);
  EXPECT_EQ(onClient.totalCoins, 800) << "the starting coins were not won";
  EXPECT_EQ(onClient.userXP, 150);
  EXPECT_EQ(onClient.level, 2);
  EXPECT_NEAR(onClient.xpFill, 33.3, 0.1);
  EXPECT_EQ(rewards.GetInt("deltaCash"), 10);
  EXPECT_EQ(onClient.cash, 35);
  EXPECT_EQ(rewards.GetInt("medals_earned"), 1);
  EXPECT_EQ(onClient.totalWinings, 1);
  EXPECT_EQ(onClient.bagDetails.bagsCount, 1);
  ASSERT_EQ(onClient.bagDetails.bags.size(), 4);
  EXPECT_EQ(onClient.bagDetails.bags.front().lifetimeBagPosition, 1);
  EXPECT_EQ(onClient.bagDetails.bags.front().locked_status, BagDetailsContent::kLocked);

  // Asking again pays nothing, neither in the room nor after leaving it.
  EXPECT_EQ(AskForRewards(ann).Size(), 0);
  ann.Send("go_home");
  EXPECT_EQ(AskForRewards(ann).Size(), 0);
  EXPECT_EQ(base::Encode(server.InLobby("ann").ReadProfile()), base::Encode(onClient));
  EXPECT_EQ(server->RoomCount(), 0);
}

// A save is a shot that the keeper stopped; one that went wide of the goal is not his.
TEST(ServerResults, OnlyAShotThatTheKeeperStoppedCountsAsHisSave) {
  TestServer server;
  for (const char* id : {"ann", "bob"}) {
    // Both get the entry, since parts() below reads the front one and either player may turn out
    // to be the keeper.
    server->EditPlayer(id, [](Player& player) { player.progress.achievements = {{.id = "ach_saves_50"}}; });
  }
  Duel duel(server);
  duel.NextTurn();
  const StrikerOutputValues shot = duel.Shoot(kCorner);
  // The swipe is worked out from the shot's actual outcome, so the save does not hang on luck.
  EXPECT_EQ(duel.Save(KeeperCalculations(shot, MatchTuning::Load(), 0).BestSwipe()), SaveType::SAVE);
  // The dashes are the follower's misses with the opener in goal, whose count must still be 0 at
  // the end.
  duel.Play("-G-G-G");
  const std::string keeper = duel.Follower().userId;
  duel.Winner();
  const auto parts = [&](const std::string& id) {
    return server->FindPlayer(id).value().progress.achievements.front().parts;
  };
  EXPECT_EQ(parts(keeper), 1);
  EXPECT_EQ(parts(duel.Opener().userId), 0);
}

TEST(ServerResults, ADecidedMatchStandsWhoeverLeavesAndNeedsAFreeSlotForItsBag) {
  TestServer server;
  for (const char* userId : {"ann", "bob"}) {
    server->EditPlayer(userId, [](Player& player) {
      for (int slot = 0; slot < 4; ++slot) {
        // Fills the four slots with won0 to won3. The winner's new bag then finds no room, and the
        // last slot must still hold won3.
        player.profile.bagDetails.bags.at(slot) = {.bagId = fmt::format("won{}", slot), .bagType = "BASIC"};
      }
    });
  }
  Duel duel(server);
  duel.Play("G-G-G-");
  duel.Opener().connection->Close();
  // Players are numbered 1 and 2, so 3 - turnId names the one who did not shoot last: with turnId
  // 2 it gives 1, the opener who has just left.
  EXPECT_EQ(duel.Follower().Await("game_end").GetInt("gwbpi"), 3 - duel.turn.turnId);
  AskForRewards(duel.Follower());

  // The winner is gone and has not asked for his rewards, yet the coins are his; the loser's claim
  // of a win earns him none.
  const UserDetails winner = server.Profile(duel.Opener().userId),
                    loser = server.Profile(duel.Follower().userId);
  EXPECT_EQ(winner.currentCoins, 2400);
  EXPECT_EQ(winner.bagDetails.bags.size(), 4);
  EXPECT_EQ(winner.bagDetails.bags.back().bagId, "won3");
  EXPECT_EQ(winner.totalNumOfBagsReceived, 0);
  EXPECT_EQ(loser.currentCoins, 1600);
  EXPECT_EQ(loser.userXP, 20);
  EXPECT_EQ(loser.totalWinings, 0);
  EXPECT_GT(winner.rankingForMatchMaking, loser.rankingForMatchMaking);
}

TEST(ServerResults, EveryWayOfLeavingForfeitsEvenWithALeadAndTheBallInTheAir) {
  const std::vector<std::function<void(TestClient&)>> exits{
      [](TestClient& client) { client.Send("go_home"); },
      [](TestClient& client) { client.connection->Logout(); },
      [](TestClient& client) { client.connection->Close(); },
      // Once the old connection has fallen silent, the player may sit down again from another one.
      [](TestClient& client) {
        client.server.Wait(7);
        client.server.Connect(client.userId, SFSCustom::GAMEPLAY_ZONE).Send("join_room", {{"gid", "tier1"}});
      },
  };
  for (const auto& leave : exits) {
    TestServer server;
    Duel duel(server);
    // The opener leads 2-0 and is in goal for the next turn. He is the one who leaves, during a
    // shot that would go wide, so neither score nor shot would have cost him the match.
    duel.Play("G-G");
    duel.NextTurn();
    duel.Shoot(kWide);
    leave(duel.Keeper());
    server.Exchange();

    TestClient& winner = duel.Striker();
    EXPECT_TRUE(winner.Has("keeper_response"));
    EXPECT_EQ(winner.Take("game_end").GetInt("gwbpi"), duel.turn.turnId);
    EXPECT_NE(AskForRewards(winner).Size(), 0);
    EXPECT_EQ(server.Profile(winner.userId).currentCoins, 2400);
    const Player quitter = *server->FindPlayer(duel.Keeper().userId);
    EXPECT_EQ(quitter.profile.currentCoins, 1600);
    EXPECT_EQ(quitter.profile.totalMatchPlayed, 1);
    // One sum checks three values for zero: no XP, no stake left to be given back later, and no
    // bonus to claim.
    EXPECT_EQ(quitter.profile.userXP + quitter.heldStake + quitter.bonusLimit, 0);
  }
}

TEST(ServerResults, AForfeitDuringLoadingIsToldOnceTheWinnerListens) {
  TestServer server;
  TestClient& ann = Search(server, "ann");
  Search(server, "bob").connection->Close();
  // Taken out so that the empty inbox below proves that the result is held back until she is
  // ready.
  ann.Take("opponent_joined");
  server.Wait(5);
  EXPECT_THAT(ann.inbox, IsEmpty());
  ann.Send("ready");
  EXPECT_EQ(ann.Take("game_end").GetInt("gwbpi"), 1);
}

TEST(ServerResults, WhoNeverGetsReadyLosesUnlessNobodyDoes) {
  TestServer server;
  TestClient& ann = Search(server, "ann");
  // Players are paired in the order they search: bob meets ann, and cat meets dan. Neither of the
  // latter two gets ready, so both keep their 2000.
  for (const char* absent : {"bob", "cat", "dan"}) Search(server, absent);
  ann.Send("ready");
  EXPECT_EQ(ann.Await("game_end").GetInt("gwbpi"), 1);
  for (const auto& [userId, coins] : {std::pair{"ann", 2400}, {"bob", 1600}, {"cat", 2000}, {"dan", 2000}}) {
    EXPECT_EQ(server.Profile(userId).currentCoins, coins) << userId;
  }
}

TEST(ServerResults, AServerThatStopsInMidMatchGivesBothStakesBackOnce) {
  // Declared before the server, so it is destroyed after it and the saved data outlives each
  // restart.
  const TemporaryFolder folder;
  TestServer server({.dataFolder = folder.Path()});
  Duel(server).Play("G-");
  // The second round shows that the refund is not repeated; paying the 400 again would give 2400.
  for (int restart = 0; restart < 2; ++restart) {
    server.Restart();
    EXPECT_EQ(server.Profile("ann").currentCoins, 2000);
    EXPECT_EQ(server.Profile("bob").currentCoins, 2000);
  }
}

TEST(ServerResults, TheBonusIsBoundedByTheGaugeAndPaidOnce) {
  TestServer server;
  // Without a match behind her there is no allowance, so even one coin is refused.
  EXPECT_FALSE(ClaimBonus(server.InLobby("ann"), 1));
  Duel duel(server);
  duel.Play("G-G-G-");
  for (const auto& [player, most] : {std::pair{&duel.Opener(), 2000}, {&duel.Follower(), 400}}) {
    TestClient& client = server.InLobby(player->userId);
    const std::int64_t earned = client.ReadProfile().totalCoins;
    // A claim above the limit is refused whole, not cut down, and uses nothing up. For the opener
    // 2001 moves nothing, 2000 is then paid in full, and one more coin is refused.
    EXPECT_FALSE(ClaimBonus(client, most + 1));
    EXPECT_FALSE(ClaimBonus(client, -100));
    EXPECT_TRUE(ClaimBonus(client, most));
    EXPECT_FALSE(ClaimBonus(client, 1));
    EXPECT_EQ(client.ReadProfile().totalCoins, earned + most);
  }
}

TEST(ServerResults, TheLastOpponentHearsTheChatOnHisNewConnection) {
  TestServer server;
  Duel duel(server);
  duel.Opener().connection->Close();
  duel.Follower().connection->Close();
  TestClient &ann = server.InLobby("ann"), &bob = server.InLobby("bob");
  bob.ReadProfile();
  ann.Send("game_end_chat", {{"chat_id", 3}});
  // The line goes to the opponent alone; the sender gets no echo.
  EXPECT_EQ(bob.Take("game_end_chat"), (wire::Object{{"chat_id", 3}, {"ack_message", 200}}));
  EXPECT_THAT(ann.inbox, IsEmpty());

  // A flood of lines is cut short, and the chat comes back a while later.
  for (int line = 0; line < 100; ++line) ann.Send("game_end_chat", {{"chat_id", 3}});
  int heard = 0;
  for (; bob.Has("game_end_chat"); ++heard) bob.Take("game_end_chat");
  EXPECT_THAT(heard, testing::AllOf(testing::Gt(0), testing::Lt(20)));
  server.Wait(60);
  ann.Send("game_end_chat", {{"chat_id", 1}});
  EXPECT_EQ(bob.Take("game_end_chat").GetInt("chat_id"), 1);

  ann.Send("game_end_chat", {{"chat_id", 8}});
  Search(server, "bob").Await("opponent_joined");
  ann.Send("game_end_chat", {{"chat_id", 3}});
  // Covers both lines: the one with id 8 does not arrive, nor does a valid one once bob has met a
  // new opponent.
  EXPECT_THAT(bob.inbox, IsEmpty());
}

}  // namespace
}  // namespace server
