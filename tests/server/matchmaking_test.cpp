/*
 * Follows players from the search for an opponent to the start of a match, and checks who is
 * paired, who is turned away and what happens to their coins. Search joins a tier with a list of
 * wanted modes; its client then either holds a joinError or receives "opponent_joined", from a
 * person or, after some seconds, from a bot. The tier1 stake is 400 and a fresh player has 2000
 * coins, so 1600 in a reply or profile means one stake paid. A match against a person begins only
 * after both sides have sent "ready".
 */
#include "duel.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(ServerMatchmaking, PairsTwoPlayersTakesTheirStakesAndWaitsForBoth) {
  TestServer server;
  server->EditPlayer("bob", [](Player& player) {
    // The odd values make bob recognisable in what ann is told: curve level 3 and ball stats 4, 5,
    // 6 must turn up in "at2" in that order, among levels of 1.
    player.profile.userName = "Bob";
    player.profile.userPlayingAttributes.curve.playerLevel = 3;
    player.profile.ballDetails.selectedBall.stats = {4, 5, 6};
  });
  TestClient& ann = Search(server, "ann");
  TestClient& bob = Search(server, "bob");

  const wire::Object found = ann.Take("opponent_joined");
  EXPECT_EQ(ann.connection->MySelf().playerId, 1);
  EXPECT_EQ(found.GetInt("pi"), 2);
  EXPECT_FALSE(found.GetBool("bG"));
  EXPECT_EQ(found.GetString("pn2"), "Bob");
  EXPECT_THAT(found.GetInts("at2"), ElementsAre(1, 1, 3, 1, 4, 5, 6));
  EXPECT_THAT(found.GetStrings("sc2"), SizeIs(8));
  EXPECT_THAT(found.GetStrings("sc2"), testing::Contains("104redstripes")) << "Both own the same shirt";
  EXPECT_EQ(found.GetLong("cC1"), 1600);
  EXPECT_EQ(bob.Take("opponent_joined").GetLong("cC2"), 1600);
  EXPECT_THAT(server.InLobby("eve").Ask("online_players_count").GetInts("pcsgpz"), ElementsAre(3, 1, 1, 1));

  // One "ready" is not enough. For ten seconds neither side hears anything, and the chat line sent
  // before the start is not passed on to bob.
  ann.Send("ready");
  ann.Send("in_game_chat", {{"chat_id", 1}});
  server.Wait(10);
  EXPECT_THAT(ann.inbox, IsEmpty());
  EXPECT_THAT(bob.inbox, IsEmpty());
  bob.Send("ready");
  EXPECT_EQ(ann.Take("start").GetInt("t"), found.GetInt("t"));
}

// Only the third mode is wanted by both ann and dan, hence "cgm" 2, counted from zero. Bob shares
// no mode with either of them, and cat, who would take any mode, searches in another tier; both
// are left to bots.
TEST(ServerMatchmaking, NeedsTheSameTierAndAModeInCommonOrSendsABot) {
  TestServer server;
  for (const char* userId : {"ann", "bob", "cat", "dan"}) MakeVeteran(server, userId);
  TestClient& ann = Search(server, "ann", {0, 1, 1});
  TestClient& bob = Search(server, "bob", {1, 0, 0});
  TestClient& cat = Search(server, "cat", {1, 1, 1}, "tier2");
  TestClient& dan = Search(server, "dan", {0, 0, 1});
  EXPECT_EQ(ann.Take("opponent_joined").GetString("user_id2"), "dan");
  EXPECT_EQ(dan.Take("opponent_joined").GetInt("cgm"), 2);

  // A bot comes after two to six seconds.
  EXPECT_THAT(server.WaitUntil([&] { return bob.Has("opponent_joined"); }).value(),
              testing::DoubleNear(4, 2));
  EXPECT_EQ(cat.Take("opponent_joined").GetLong("cC1"), 1000);
  const wire::Object bot = bob.Take("opponent_joined");
  EXPECT_TRUE(bot.GetBool("bG"));
  EXPECT_NE(bot.GetString("pn2"), "");
  EXPECT_THAT(bot.GetInts("at2"), testing::AllOf(SizeIs(7), testing::Each(testing::Gt(0))));
  EXPECT_THAT(bot.GetStrings("sc2").at(3), testing::StartsWith("104"));
}

TEST(ServerMatchmaking, AdmitsNobodyToWhatIsNotOpenToHim) {
  TestServer server;
  // One coin short of the stake. The rich player below shows that coins alone do not open a locked
  // tier.
  server->EditPlayer("poor", [](Player& player) { player.profile.currentCoins = 399; });
  server->EditPlayer("rich", [](Player& player) { player.profile.currentCoins = 99'000; });
  EXPECT_THAT(Search(server, "poor").joinError, HasSubstr("stake"));
  EXPECT_THAT(Search(server, "rich", {1}, "tier3").joinError, HasSubstr("locked"));
  EXPECT_THAT(Search(server, "rich", {1}, "friendly").joinError, HasSubstr("no such tier"));
  EXPECT_EQ(server->RoomCount(), 0);
  // The list has a fourth flag and does not ask for mode 0, yet the player is seated and given
  // mode 0 instead of an error.
  EXPECT_EQ(Search(server, "rich", {0, 1, 1, 1}).Await("opponent_joined").GetInt("cgm"), 0);
}

TEST(ServerMatchmaking, ACancelCostsNothingEvenWhenItCrossesABot) {
  TestServer server;
  TestClient& ann = Search(server, "ann");
  ann.Send("cancel_matchmaking");
  EXPECT_TRUE(ann.Take("cancel_matchmaking").GetBool("cancel_status"));

  TestClient& bob = Search(server, "bob");
  EXPECT_TRUE(bob.Await("opponent_joined").GetBool("bG"));
  // The cancel arrives after the pairing, so it is answered with false. Leaving before the match
  // has started must still give the stake back and count no match played.
  bob.Send("cancel_matchmaking");
  EXPECT_FALSE(bob.Take("cancel_matchmaking").GetBool("cancel_status"));
  bob.connection->Logout();
  server.Wait(1);

  EXPECT_THAT(ann.inbox, IsEmpty());
  EXPECT_EQ(server->RoomCount(), 0);
  for (const char* userId : {"ann", "bob"}) {
    EXPECT_EQ(server.Profile(userId).currentCoins, 2000);
    EXPECT_EQ(server.Profile(userId).totalMatchPlayed, 0);
  }
}

// Coins spent at home while a search runs are no longer there to be staked: he is turned away at the pairing,
// and whoever he was to meet plays on as if he had never come.
TEST(ServerMatchmaking, CoinsSpentWhileSearchingCannotBeStaked) {
  TestServer server;
  // 1500 is enough to be admitted and is exactly what the purchase takes, so the stake has to be
  // checked again when the pair is made.
  server->EditPlayer("ann", [](Player& player) { player.profile.currentCoins = 1500; });
  TestClient& ann = Search(server, "ann");
  EXPECT_TRUE(
      server.InLobby("ann").Ask("buy_card_shop_item", {{"item_uid", "skill_power"}}).GetBool("result"));
  TestClient& bob = Search(server, "bob");

  EXPECT_TRUE(bob.Await("opponent_joined").GetBool("bG"));
  EXPECT_FALSE(ann.Has("opponent_joined"));
  EXPECT_THAT(ann.joinError, HasSubstr("stake"));
  const Player stored = server->FindPlayer("ann").value();
  EXPECT_EQ(stored.profile.currentCoins, 0);
  EXPECT_EQ(stored.heldStake, 0);
  EXPECT_EQ(stored.profile.totalMatchPlayed, 0);
}

TEST(ServerMatchmaking, APlayerWhoNeverAnnouncesHimselfHoldsNobodyUp) {
  TestServer server;
  // Sends the join by hand, without what Search does after it, so ann takes a seat but is never
  // ready to be paired.
  server.Connect("ann", SFSCustom::GAMEPLAY_ZONE).Send("join_room", {{"gid", "tier1"}});
  TestClient& bob = Search(server, "bob");
  EXPECT_TRUE(server.WaitUntil([&] { return bob.Has("opponent_joined"); }, 15));
  const wire::Object found = bob.Take("opponent_joined");
  EXPECT_TRUE(found.GetBool("bG"));
  // The bot plays as player 1, so bob was seated second, behind the silent ann, who pays nothing.
  EXPECT_EQ(found.GetInt("pi"), 1);
  EXPECT_EQ(server.Profile("ann").currentCoins, 2000);
}

TEST(ServerMatchmaking, APlayerHasOneSeatAndNeverMeetsHimself) {
  TestServer server;
  TestClient& earlier = Search(server, "ann");
  // The refused request is checked before the old seat is given up; only a join that succeeds
  // makes the server kick the earlier connection.
  EXPECT_THAT(Search(server, "ann", {1}, "friendly").joinError, HasSubstr("no such tier"));
  EXPECT_EQ(earlier.lostBecause, "") << "A request that is refused gives up no seat";
  TestClient& later = Search(server, "ann");
  EXPECT_EQ(earlier.lostBecause, "kick");
  EXPECT_TRUE(later.Await("opponent_joined").GetBool("bG"));
  // Just one stake is gone, although the player joined twice: the search that was replaced cost
  // nothing.
  EXPECT_EQ(server.Profile("ann").currentCoins, 1600);
}

TEST(ServerMatchmaking, NobodyElseCanEndAMatchWhileItsPlayerStillSpeaks) {
  TestServer server;
  Duel duel(server);
  duel.Play("G");
  TestClient& victim = duel.Opener();
  // Unlike a player who is merely searching, one in a running match keeps his seat even against a
  // valid join with his id, so both the unknown tier and the real one are refused.
  for (const char* tier : {"nowhere", "tier1"}) {
    TestClient& impostor = server.Connect(victim.userId, SFSCustom::GAMEPLAY_ZONE);
    impostor.Send("join_room", {{"gid", tier}, {"sgm", std::vector<int>{1, 0, 0}}});
    EXPECT_THAT(impostor.joinError, testing::Not(IsEmpty())) << tier;
    EXPECT_FALSE(impostor.Has("opponent_joined")) << tier;
  }
  EXPECT_EQ(victim.lostBecause, "");

  duel.Play("-G-G-");
  EXPECT_EQ(&duel.Winner(), &victim);
  // The winner has his own stake back and the other's on top: 2000 - 400 + 800 = 2400.
  EXPECT_EQ(server.Profile(victim.userId).currentCoins, 2400);
  EXPECT_EQ(server.Profile(duel.Follower().userId).currentCoins, 1600);

  // Loading a match against a person may take a while without a word.
  TestClient& loading = Search(server, "cat");
  TestClient& other = Search(server, "dan");
  loading.Take("opponent_joined");
  // Ten seconds without a message from cat must not make her seat free to take; both can still get
  // ready and start afterwards.
  server.Wait(10);
  EXPECT_THAT(Search(server, "cat").joinError, testing::Not(IsEmpty()));
  EXPECT_EQ(loading.lostBecause, "");
  other.Send("ready");
  loading.Send("ready");
  EXPECT_TRUE(loading.Await("start").Contains("t"));
}

}  // namespace
}  // namespace server
