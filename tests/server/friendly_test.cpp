#include "base/files.h"
#include "duel.h"
#include "server/game/matchmaker.h"
#include "server/lobby/challenges.h"
#include "server/lobby/push_post.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace server {
namespace {

using testing::HasSubstr;

int AckOf(const wire::Object& reply) { return reply.GetInt("ack_message"); }

void MakeFriends(TestServer& server, const std::string& one, const std::string& other) {
  server->EditPlayer(one, [&](Player& player) { player.friends.push_back(other); });
  server->EditPlayer(other, [&](Player& player) { player.friends.push_back(one); });
}

wire::Object Challenge(TestClient& challenger, const std::string& challenged,
                       std::string_view operation = "friend_challenged") {
  challenger.Send("update_data", {{"database_operation_type", operation},
                                  {"challenge_initiated_id", challenger.userId},
                                  {"challenged_id", challenged},
                                  {"receiver_type", 5}});
  return challenger.Take(challenger.Has("friend_challenged") ? "friend_challenged" : operation);
}

wire::Object Answer(TestClient& challenged, const std::string& challenger, std::string_view operation) {
  return challenged.Ask(operation,
                        {{"challenged_id", challenged.userId}, {"challenge_initiated_id", challenger}});
}

// Ann and Bob, friends, in the lobby, where Bob's game has read his profile as it does on coming home.
struct Friends {
  TestClient& ann;
  TestClient& bob;
};

Friends FriendsInTheLobby(TestServer& server) {
  MakeFriends(server, "ann", "bob");
  TestClient& ann = server.InLobby("ann");
  return {ann, server.AtHome("bob")};
}

TestClient& JoinFriendly(TestServer& server, const std::string& userId, const std::string& key) {
  TestClient& client = server.Connect(userId, SFSCustom::GAMEPLAY_ZONE);
  client.Send("join_room", {{"gid", "friendly"}, {"challenge_key", key}, {"is_friendly_match", true}});
  client.Send("player_joined");
  return client;
}

TEST(ServerFriendly, TwoFriendsAgreeUnderOneKeyAndPlayForNothing) {
  TestServer server;
  const auto [ann, bob] = FriendsInTheLobby(server);
  server->EditPlayer("bob", [](Player& player) { player.profile.userName = "<b>x"; });
  ann.ReadProfile();

  const wire::Object offer = Challenge(bob, "ann");
  EXPECT_TRUE(offer.GetBool("challenge_initiated_status"));
  const std::string key = offer.GetString("challenge_key");
  EXPECT_EQ(ann.Take("friend_challenged"), offer) << "The answer and the push are one message";
  const wire::Object accepted = Answer(ann, "bob", "challenge_accepted");
  EXPECT_TRUE(accepted.GetBool("challenge_accepted_status"));
  EXPECT_EQ(accepted.GetString("challenge_key"), key);
  EXPECT_EQ(bob.Take("challenge_accepted"), accepted);
  EXPECT_EQ(AckOf(Answer(ann, "bob", "challenge_rejected")), 200);

  const std::int64_t coins = server.Profile("ann").currentCoins;
  TestClient& annInGame = JoinFriendly(server, "ann", key);
  TestClient& bobInGame = JoinFriendly(server, "bob", key);
  const wire::Object found = annInGame.Await("opponent_joined");
  EXPECT_FALSE(found.GetBool("bG"));
  EXPECT_EQ(found.GetString(found.GetInt("pi") == 2 ? "pn2" : "pn1"), "<b>x");
  EXPECT_EQ(server.Profile("ann").currentCoins, coins) << "No stake";
  EXPECT_THAT(JoinFriendly(server, "cat", key).joinError, HasSubstr("no accepted challenge"));

  bobInGame.Await("opponent_joined");
  bobInGame.connection->Logout();
  server.Wait(2);
  for (const char* userId : {"ann", "bob"}) {
    EXPECT_EQ(server.Profile(userId).currentCoins, coins) << "No prize";
    EXPECT_EQ(server.Profile(userId).totalMatchPlayed, 0);
  }
  EXPECT_THAT(JoinFriendly(server, "ann", key).joinError, HasSubstr("no accepted challenge"))
      << "A key opens one room";
}

TEST(ServerFriendly, RefusesWhatIsNotTheSendersToGiveOrNotAFriendsToTake) {
  TestServer server;
  const auto [ann, bob] = FriendsInTheLobby(server);
  TestClient& cat = server.AtHome("cat");

  EXPECT_EQ(
      AckOf(ann.Ask("friend_challenged", {{"challenge_initiated_id", "bob"}, {"challenged_id", "ann"}})),
      403);
  EXPECT_EQ(
      AckOf(ann.Ask("friend_challenged", {{"challenge_initiated_id", "ann"}, {"challenged_id", "ann"}})),
      400);
  EXPECT_EQ(
      AckOf(ann.Ask("friend_challenged", {{"challenge_initiated_id", "ann"}, {"challenged_id", "cat"}})),
      400);
  EXPECT_EQ(AckOf(ann.Ask("rematch", {{"challenge_initiated_id", "ann"}, {"challenged_id", "cat"}})), 400)
      << "Not the last opponent";
  EXPECT_EQ(
      AckOf(ann.Ask("friend_challenged",
                    {{"challenge_initiated_id", "ann"}, {"challenged_id", "bob"}, {"receiver_type", 99}})),
      400);

  EXPECT_TRUE(Challenge(ann, "bob").GetBool("challenge_initiated_status"));
  EXPECT_EQ(
      AckOf(ann.Ask("friend_challenged", {{"challenge_initiated_id", "ann"}, {"challenged_id", "bob"}})), 400)
      << "One challenge a pair";
  bob.Take("friend_challenged");
  EXPECT_FALSE(Answer(ann, "bob", "challenge_accepted").GetBool("challenge_accepted_status"))
      << "Only the challenged accepts";
  EXPECT_EQ(
      AckOf(ann.Ask("challenge_accepted", {{"challenged_id", "bob"}, {"challenge_initiated_id", "ann"}})),
      403);
  EXPECT_FALSE(Answer(cat, "ann", "challenge_accepted").GetBool("challenge_accepted_status"));
  EXPECT_EQ(AckOf(Answer(bob, "ann", "challenge_rejected")), 200);
  EXPECT_FALSE(Answer(bob, "ann", "challenge_accepted").GetBool("challenge_accepted_status"));
  EXPECT_FALSE(ann.Has("challenge_accepted"));

  EXPECT_TRUE(Challenge(ann, "bob").GetBool("challenge_initiated_status"));
  server.Wait(Challenges::kOfferSeconds + 1);
  const wire::Object late = Answer(bob, "ann", "challenge_accepted");
  EXPECT_FALSE(late.GetBool("challenge_accepted_status")) << "The offer lapsed";
  EXPECT_EQ(late.GetInt("challenged_status"), UserStatusInfo::kOnline);
}

// As a rematch's offer is when its button goes: the friend can no longer accept it from one who has left.
TEST(ServerFriendly, TheChallengerCanTakeHisOfferBackAndNobodyElseCan) {
  TestServer server;
  const auto [ann, bob] = FriendsInTheLobby(server);
  TestClient& cat = server.AtHome("cat");
  const wire::Object withdrawal{{"challenge_initiated_id", "ann"}, {"challenged_id", "bob"}};

  EXPECT_TRUE(Challenge(ann, "bob").GetBool("challenge_initiated_status"));
  bob.Take("friend_challenged");
  EXPECT_EQ(AckOf(cat.Ask("challenge_rejected", withdrawal)), 403);
  EXPECT_EQ(AckOf(ann.Ask("challenge_rejected", withdrawal)), 200);
  EXPECT_FALSE(Answer(bob, "ann", "challenge_accepted").GetBool("challenge_accepted_status"));
  EXPECT_FALSE(ann.Has("challenge_accepted"));
  EXPECT_TRUE(Challenge(ann, "bob").GetBool("challenge_initiated_status")) << "The pair is free again";
}

// Offering and taking back again and again, one client could have his friend's game told of a new challenge
// over a hundred times a second. His friend's answers never hold his offers back.
TEST(ServerFriendly, AChallengerWhoTakesHisOffersBackMakesFewOfThem) {
  TestServer server;
  const auto [ann, bob] = FriendsInTheLobby(server);
  const wire::Object withdrawal{{"challenge_initiated_id", "ann"}, {"challenged_id", "bob"}};
  const auto offersTold = [&](int tries) {
    int told = 0;
    for (int offer = 0; offer < tries; ++offer) {
      const wire::Object answer = Challenge(ann, "bob");
      EXPECT_EQ(AckOf(answer) == 200, bob.Has("friend_challenged"));
      if (!bob.Has("friend_challenged")) continue;
      bob.Take("friend_challenged");
      ++told;
      EXPECT_EQ(AckOf(ann.Ask("challenge_rejected", withdrawal)), 200);
    }
    return told;
  };

  EXPECT_EQ(offersTold(40), Challenges::kWithdrawalsAtOnce);
  server.Wait(Challenges::kWithdrawalSeconds);
  EXPECT_EQ(offersTold(40), 1);
  server.Wait(Challenges::kWithdrawalSeconds);
  for (int offer = 0; offer < 10; ++offer) {
    ASSERT_TRUE(Challenge(ann, "bob").GetBool("challenge_initiated_status")) << offer;
    bob.Take("friend_challenged");
    Answer(bob, "ann", "challenge_rejected");
  }
}

TEST(ServerFriendly, AFriendInAMatchCannotBeChallenged) {
  TestServer server;
  MakeFriends(server, "ann", "bob");
  TestClient& ann = server.InLobby("ann");
  Search(server, "bob");
  const wire::Object offer = Challenge(ann, "bob");
  EXPECT_FALSE(offer.GetBool("challenge_initiated_status"));
  EXPECT_EQ(offer.GetString("challenge_key"), "");
}

TEST(ServerFriendly, AFriendWhoNeverComesIsReportedAndABotFriendAlwaysComes) {
  TestServer server;
  const auto [ann, bob] = FriendsInTheLobby(server);
  const std::string key = Challenge(ann, "bob").GetString("challenge_key");
  Answer(bob, "ann", "challenge_accepted");
  ann.Take("challenge_accepted");
  TestClient& alone = JoinFriendly(server, "ann", key);
  EXPECT_THAT(server.WaitUntil([&] { return alone.Has("friend_did_not_join"); }).value(),
              testing::DoubleNear(Matchmaker::kFriendWaitSeconds, 1));
  EXPECT_EQ(server->RoomCount(), 0);
  EXPECT_THAT(JoinFriendly(server, "bob", key).joinError, HasSubstr("no accepted challenge")) << "Too late";

  const FriendInfo bot =
      Parse<FriendsDetails>(ann.Ask("update_fb_friends_and_get_latest"), "suggested_friends_list")
          .friends.at(1);
  ann.Ask("send_friend_request", {{"receiver_id", bot.userId}});
  const wire::Object offer = Challenge(ann, bot.userId);
  EXPECT_TRUE(offer.GetBool("challenge_initiated_status"));
  const wire::Object accepted = ann.Take("challenge_accepted");
  EXPECT_EQ(accepted.GetString("challenge_key"), offer.GetString("challenge_key"));
  const wire::Object found =
      JoinFriendly(server, "ann", accepted.GetString("challenge_key")).Await("opponent_joined");
  EXPECT_TRUE(found.GetBool("bG"));
  EXPECT_EQ(found.GetString("pn2"), bot.userName);
}

// The push goes into the folder that the friend's own token names under the owner's push root, and only
// there: a token that could name another folder reaches nobody, and neither does a server without a root.
TEST(ServerFriendly, AFriendWhoIsAwayIsChallengedByAPushToHisOwnInstall) {
  struct Case {
    std::string token;
    bool hasRoot;
    bool reached;
  };
  for (const Case& c : {Case{"a1B2-c_3", true, true},
                        {"../elsewhere", true, false},
                        {"a.b", true, false},
                        {"a/b", true, false},
                        {"", true, false},
                        {"a1B2", false, false}}) {
    const TemporaryFolder root;
    TestServer server({.pushFolder = c.hasRoot ? root.Path() / "push" : base::Path()});
    MakeFriends(server, "ann", "bob");
    server->EditPlayer("ann", [](Player& player) { player.profile.userName = "Ann"; });
    server->EditPlayer("bob", [&](Player& player) { player.pushToken = c.token; });
    TestClient& ann = server.InLobby("ann");
    const wire::Object offer = Challenge(ann, "bob");
    EXPECT_EQ(offer.GetBool("challenge_initiated_status"), c.reached) << c.token;

    std::vector<base::Json> pushes;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Path(), error)) {
      if (entry.is_regular_file()) {
        EXPECT_EQ(entry.path().parent_path(), root.Path() / "push" / c.token) << c.token;
        pushes.push_back(base::ParseJson(base::ReadFile(entry.path()).value()));
      }
    }
    ASSERT_EQ(pushes.size(), c.reached ? 1u : 0u) << c.token;
    if (!c.reached) continue;
    EXPECT_EQ(pushes[0]["data"]["user_id"], "ann");
    EXPECT_EQ(pushes[0]["data"]["user_name"], "Ann");
    EXPECT_EQ(pushes[0]["data"]["challenge_key"], offer.GetString("challenge_key"));
    // Bob comes, from the push, and accepts in time.
    TestClient& bob = server.InLobby("bob");
    EXPECT_TRUE(Answer(bob, "ann", "challenge_accepted").GetBool("challenge_accepted_status"));
  }
  EXPECT_TRUE(IsPlainToken(std::string(64, 'f')));
  EXPECT_FALSE(IsPlainToken(std::string(257, 'f')));
}

// A push root that cannot be written is said in the log once, however fast clients challenge.
TEST(ServerFriendly, APushThatCannotBeWrittenIsSaidOnce) {
  const TemporaryFolder folder;
  const base::Path root = folder.Path() / "push";
  ASSERT_TRUE(base::WriteFile(root, "not a folder"));
  TestServer server({.pushFolder = root});
  const auto [ann, bob] = FriendsInTheLobby(server);
  server->EditPlayer("bob", [](Player& player) { player.pushToken = "token"; });
  const LogCapture log;
  for (int offer = 0; offer < 20; ++offer) {
    ASSERT_TRUE(Challenge(ann, "bob").GetBool("challenge_initiated_status"));
    bob.Take("friend_challenged");
    Answer(bob, "ann", "challenge_rejected");
  }
  EXPECT_EQ(log.Count("Cannot write"), 1);
}

// Two accounts of one client that challenge and reject each other again and again, under one token or a new
// one each time, write no more than a few pushes that nobody takes, and those go when their offers lapse.
TEST(ServerFriendly, PushesThatNobodyTakesDoNotPileUp) {
  const TemporaryFolder root;
  TestServer server({.pushFolder = root.Path()});
  MakeFriends(server, "ann", "bob");
  TestClient& ann = server.InLobby("ann");
  TestClient& bob = server.InLobby("bob");
  const auto entries = [&](std::filesystem::file_type type) {
    std::error_code error;
    return std::ranges::count_if(std::filesystem::recursive_directory_iterator(root.Path(), error),
                                 [&](const auto& entry) { return entry.status().type() == type; });
  };
  for (const bool freshTokens : {false, true}) {
    for (int offer = 0; offer < 40; ++offer) {
      const std::string token = freshTokens ? fmt::format("token{}", offer) : "token";
      bob.Ask("update_fcm", {{"update_fcm", token}});
      ASSERT_TRUE(Challenge(ann, "bob").GetBool("challenge_initiated_status"));
      bob.Take("friend_challenged");
      Answer(bob, "ann", "challenge_rejected");
    }
    EXPECT_EQ(entries(std::filesystem::file_type::regular), freshTokens ? 40 : PushPost::kMostUnread);
    server.Wait(Challenges::kOfferSeconds + 1);
    EXPECT_EQ(entries(std::filesystem::file_type::regular), 0) << freshTokens;
    EXPECT_EQ(entries(std::filesystem::file_type::directory), 0) << freshTokens;
  }
}

}  // namespace
}  // namespace server
