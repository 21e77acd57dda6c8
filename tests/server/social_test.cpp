/*
 * Drives the social side of the server through several connected clients: friend requests,
 * suggestions, gifts, notices, profile views, account deletion and account links. Tests prepare
 * players directly in the stored records or by requests, then check both the answers and what is
 * pushed to the other player unasked. Friendships, requests and gifts leave entries with both
 * players, so most checks look at both sides, and many repeat after a restart to see what was
 * stored. A test clock stands in for real time, which the daily gift limits and the one-second
 * spacing of pushed news depend on.
 */
#include "core/records/consumables.h"
#include "duel.h"
#include "server/storage/database.h"
#include "support/temporary_folder.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// In these tests 200 stands for done, 400 for a request that does not fit the present state, such
// as accepting someone who never asked, and 403 for one that the sending account may not make.
int AckOf(const wire::Object& reply) { return reply.GetInt("ack_message"); }

// One entry of the notification list in a status reply. The field names are those of the JSON, so
// renaming one here breaks the parsing.
struct Notice {
  std::string userId, notificationId, notificationContent;
  // The tests meet three values: 1 for a friend request received, 4 for a new friend, and 5 for a
  // friend who has left or deleted his account.
  int notificationType = 0;
  std::int64_t expireTime = 0;
  RECORD_FIELDS(userId, notificationId, notificationContent, notificationType, expireTime)
};

// Reading uses the notices up: a second call returns an empty list unless something new has
// happened, so call it once for each check.
std::vector<Notice> NoticesOf(TestClient& client) {
  return Parse<std::vector<Notice>>(client.Ask("get_availibility_status_of_friends"), "get_notification");
}

// Sends an empty list of ids, so nothing is added and the reply is simply the present list. The
// server pushes news of friends under the same command.
std::vector<FriendInfo> FriendsOf(TestClient& client) {
  return Unpack<FriendsDetails>(
             client.Ask("update_fb_friends_and_get_latest", {{"friends_ids_string", "[]"}}))
      .friends;
}

// Writes the friendship straight into both records, without a request. Both edits are needed,
// since each player keeps his own list, and a second call for the same pair would enter them
// twice.
void MakeFriends(TestServer& server, const std::string& one, const std::string& other) {
  server->EditPlayer(one, [&](Player& player) { player.friends.push_back(other); });
  server->EditPlayer(other, [&](Player& player) { player.friends.push_back(one); });
}

TEST(ServerFriends, ARequestAcceptedBefriendsBothOnceAndARemovalDropsBoth) {
  const TemporaryFolder folder;
  TestServer server({.dataFolder = folder.Path()});
  TestClient& ann = server.InLobby("ann");
  TestClient& bob = server.AtHome("bob");
  // Reading the profile gives Cat a stored record, so that she can receive a request. The id
  // "nobody" has none and is refused below.
  server.InLobby("cat").ReadProfile();
  // The order matters: the first request to Bob is delivered, and the same one again is refused
  // because it still waits. One to oneself or to an unknown id fails, and Cat's stays open for the
  // end of the test.
  for (const auto& [receiver, delivered] : std::vector<std::pair<std::string, bool>>{
           {"bob", true}, {"bob", false}, {"ann", false}, {"nobody", false}, {"cat", true}}) {
    EXPECT_EQ(ann.Ask("send_friend_request", {{"receiver_id", receiver}}).GetBool("result"), delivered)
        << receiver;
  }
  // One, although Ann asked twice: the refused repeat was not counted.
  EXPECT_EQ(bob.ReadProfile().unseenFriendRequestCount, 1);
  EXPECT_THAT(Parse<std::vector<FriendInfo>>(bob.Ask("get_pending_received_request"), "get_received_request"),
              ElementsAre(Field(&FriendInfo::userId, "ann")));
  EXPECT_EQ(bob.ReadProfile().unseenFriendRequestCount, 0) << "Asking for them is seeing them";
  EXPECT_THAT(NoticesOf(bob), ElementsAre(Field(&Notice::notificationType, 1)));

  // Cat never asked Bob, so there is nothing to accept. Without this check anyone could make
  // himself a friend by accepting.
  EXPECT_EQ(AckOf(bob.Ask("accept_friend_request", {{"receiver_id", "cat"}, {"receiver_type", 5}})), 400);
  const wire::Object accepted =
      bob.Ask("accept_friend_request", {{"receiver_id", "ann"}, {"receiver_type", 5}});
  EXPECT_THAT(Unpack<FriendsDetails>(accepted).friends, ElementsAre(Field(&FriendInfo::userId, "ann")));
  // Ann is in the lobby, and hears of it at once.
  EXPECT_THAT(Unpack<FriendsDetails>(ann.Take("update_fb_friends_and_get_latest")).friends,
              ElementsAre(Field(&FriendInfo::userId, "bob")));
  EXPECT_THAT(FriendsOf(ann), ElementsAre(testing::AllOf(Field(&FriendInfo::userId, "bob"),
                                                         Field(&FriendInfo::friendCategory, 5))));
  EXPECT_THAT(NoticesOf(ann), ElementsAre(Field(&Notice::notificationType, 4)));
  EXPECT_THAT(NoticesOf(ann), IsEmpty()) << "A notice is told once";
  EXPECT_FALSE(ann.Ask("send_friend_request", {{"receiver_id", "bob"}}).GetBool("result"))
      << "A friend already";
  // Bob has left the list of open requests by accepting, while Cat's request is still waiting.
  EXPECT_THAT(Parse<std::vector<std::string>>(ann.Ask("get_pending_sent_request"), "get_sent_list"),
              ElementsAre("cat"));

  // Cat has only been asked and is not a friend yet, so there is nobody to remove.
  EXPECT_EQ(AckOf(ann.Ask("delete_friends_by_id", {{"friends_ids_string", "cat"}})), 400);
  EXPECT_EQ(AckOf(ann.Ask("delete_friends_by_id", {{"friends_ids_string", "bob"}})), 200);
  EXPECT_THAT(FriendsOf(ann), IsEmpty());
  EXPECT_THAT(FriendsOf(bob), IsEmpty());
  // The one who was removed is told, and the content is the id of the one who left him.
  EXPECT_THAT(NoticesOf(bob), ElementsAre(Field(&Notice::notificationContent, "ann")));

  server.InLobby("cat").Ask("reject_all_request");
  // Rejecting clears the sender's list as well as the receiver's. An empty list is sent as empty
  // text here, not as "[]".
  EXPECT_EQ(ann.Ask("get_pending_sent_request").GetString("get_sent_list"), "");
  server.Restart();
  EXPECT_THAT(server->FindPlayer("cat").value().friendRequestsFrom, IsEmpty());
  EXPECT_THAT(server->FindPlayer("ann").value().friends, IsEmpty());
}

TEST(ServerFriends, SuggestsOpponentsThenThoseSeenThenBotsWhoAcceptAtOnce) {
  const TemporaryFolder folder;
  TestServer server({.dataFolder = folder.Path()});
  // Only Cat may come out of these three: Ann is the player herself, and "gone" has no record.
  server->EditPlayer("ann", [](Player& player) { player.social.recentOpponents = {"cat", "ann", "gone"}; });
  // An edit that changes nothing is enough to create the record, without which Cat would be
  // dropped like "gone".
  server->EditPlayer("cat", [](Player&) {});
  server.InLobby("dan").ReadProfile();
  server.InLobby("eve").ReadProfile();
  // A pointer, because the restart ends this connection and the variable then has to lead to a new
  // one.
  TestClient* ann = &server.InLobby("ann");
  // With a request to Eve already open, she must not be suggested, which leaves Dan as the one
  // other player seen.
  ann->Ask("send_friend_request", {{"receiver_id", "eve"}});

  // Captures the pointer by reference, so calls after the restart use the new connection.
  const auto suggestions = [&] {
    return Parse<FriendsDetails>(ann->Ask("update_fb_friends_and_get_latest"), "suggested_friends_list")
        .friends;
  };
  const std::vector<FriendInfo> first = suggestions();
  // The list has eight places. The opponent Cat takes the first, Dan the second, and from the
  // third on it is filled with bots, so index 2 has to be one.
  ASSERT_THAT(first, SizeIs(8));
  EXPECT_EQ(first[0].userId, "cat");
  EXPECT_EQ(first[1].userId, "dan");
  const FriendInfo bot = first[2];
  EXPECT_EQ(bot.friendCategory, FriendInfo::kBotCategory);
  EXPECT_EQ(bot.profileURL, bot.userId) << "A bot's picture is stored under his id";

  server.Restart();
  ann = &server.InLobby("ann");
  // Compares with the id noted before the restart: a bot made up anew for each list would have
  // another.
  EXPECT_THAT(suggestions(), Contains(Field(&FriendInfo::userId, bot.userId))) << "The same bot, stored";
  EXPECT_TRUE(ann->Ask("send_friend_request", {{"receiver_id", bot.userId}}).GetBool("result"));
  // The friendship is there right after the request, because a bot has no one to press accept.
  EXPECT_THAT(FriendsOf(*ann), ElementsAre(testing::AllOf(Field(&FriendInfo::userId, bot.userId),
                                                          Field(&FriendInfo::friendCategory, 6))));
  EXPECT_THAT(Unpack<std::vector<UserStatusInfo>>(ann->Ask("get_availibility_status_of_friends"),
                                                  "friends_availibility_status_string"),
              ElementsAre(Field(&UserStatusInfo::availibilityStatus, UserStatusInfo::kOnline)));
  // As a friend the bot no longer belongs among the suggestions.
  EXPECT_THAT(suggestions(), Not(Contains(Field(&FriendInfo::userId, bot.userId))));
}

TEST(ServerFriends, GiftsGoOneAFriendADayWithinALimitAndAreClaimedOnce) {
  TestServer server;
  // Eleven friends, one more than the daily limit of ten, so that the last refusal is due to the
  // limit and not to a missing friendship.
  for (int friendNumber = 0; friendNumber < 11; ++friendNumber) {
    MakeFriends(server, "ann", fmt::format("f{}", friendNumber));
  }
  TestClient& ann = server.InLobby("ann");
  const auto send = [&](const std::string& receiver) {
    return ann.Ask("send_gift", {{"receiver_id", receiver}, {"receiver_type", 5}}).GetBool("is_gift_sent");
  };
  EXPECT_TRUE(send("f0"));
  EXPECT_FALSE(send("f0")) << "One a friend a day";
  EXPECT_FALSE(send("stranger"));
  EXPECT_FALSE(send("ann"));
  // Nine more after f0 make ten. That all nine succeed also shows that the three refused attempts
  // above used up no place.
  for (int friendNumber = 1; friendNumber < 10; ++friendNumber)
    EXPECT_TRUE(send(fmt::format("f{}", friendNumber)));
  EXPECT_FALSE(send("f10")) << "The daily limit";
  EXPECT_THAT(
      Parse<std::vector<std::string>>(ann.Ask("get_availibility_status_of_friends"), "get_sent_gift_ids"),
      SizeIs(10));

  TestClient& f0 = server.InLobby("f0");
  // A copy of the counts before the claim. Which consumable the gift will be is not known
  // beforehand, so the one named in the reply is looked up in it afterwards.
  const auto before = server->FindPlayer("f0").value().consumables;
  EXPECT_EQ(f0.Ask("get_availibility_status_of_friends").GetString("get_received_gift_ids"), "[\"ann\"]");
  const wire::Object claimed = f0.Ask("claim_gift", {{"receiver_id", "ann"}, {"receiver_type", 5}});
  const auto gift = Parse<ConsumableObject>(claimed, "claimed_gift");
  EXPECT_EQ(gift.consumableCount, 1);
  EXPECT_EQ(server->FindPlayer("f0")->consumables.at(gift.consumableId), before.at(gift.consumableId) + 1);
  // Claiming sends a gift back by itself, which Ann finds waiting on the next day below.
  EXPECT_TRUE(claimed.GetBool("is_return_gift_sent"));
  EXPECT_EQ(AckOf(f0.Ask("claim_gift", {{"receiver_id", "ann"}})), 400) << "A gift is claimed once";
  // F1 has given nothing to F0; both are friends of Ann and not of each other.
  EXPECT_EQ(AckOf(f0.Ask("claim_gift", {{"receiver_id", "f1"}})), 400);

  // Moves the test clock on by a day, which ends the daily limits but leaves the unclaimed return
  // gift in place.
  server.clock.Advance(std::chrono::hours(24));
  EXPECT_EQ(ann.Ask("get_availibility_status_of_friends").GetString("get_received_gift_ids"), "[\"f0\"]");
  EXPECT_TRUE(send("f10")) << "A new day";
}

TEST(ServerFriends, TheDaysGiftsStillCountWhenFriendsPartAndBefriendEachOtherAgain) {
  const TemporaryFolder folder;
  TestServer server({.dataFolder = folder.Path()});
  // These eleven and Bob are all friends of Ann from the start, so each refused gift below comes
  // from a limit.
  for (int friendNumber = 0; friendNumber < 11; ++friendNumber) {
    MakeFriends(server, "ann", fmt::format("f{}", friendNumber));
  }
  MakeFriends(server, "ann", "bob");
  TestClient& ann = server.InLobby("ann");
  TestClient& bob = server.InLobby("bob");
  const auto send = [](TestClient& giver, const std::string& receiver) {
    return giver.Ask("send_gift", {{"receiver_id", receiver}, {"receiver_type", 5}}).GetBool("is_gift_sent");
  };
  const auto part = [&](TestClient& one, const std::string& other) {
    EXPECT_EQ(AckOf(one.Ask("delete_friends_by_id", {{"friends_ids_string", other}})), 200);
  };
  // The first request waits, and the one in the other direction meets it and makes the friendship,
  // so no separate accept is needed.
  const auto befriend = [&](TestClient& one, TestClient& other) {
    one.Ask("send_friend_request", {{"receiver_id", other.userId}});
    EXPECT_TRUE(other.Ask("send_friend_request", {{"receiver_id", one.userId}}).GetBool("result"));
    // A failed ASSERT leaves this lambda and not the test, which would go on with its next line.
    ASSERT_TRUE(server->FindPlayer(one.userId)->friends.size() > 0);
  };

  EXPECT_TRUE(send(ann, "bob"));
  EXPECT_TRUE(send(bob, "ann"));
  // Runs once with Ann as the one who leaves and once with Bob. The memory of today's gift has to
  // survive for both givers, whoever ends the friendship, so it cannot live only in the friend
  // list.
  for (TestClient* remover : {&ann, &bob}) {
    part(*remover, remover == &ann ? "bob" : "ann");
    befriend(ann, bob);
    EXPECT_FALSE(send(ann, "bob")) << "One a friend a day, parted or not";
    EXPECT_FALSE(send(bob, "ann"));
  }

  // Nine more make ten; a friend dropped for a new one frees no place.
  for (int friendNumber = 0; friendNumber < 9; ++friendNumber) {
    // Bob and f0 to f8 make ten. The refused gifts in the loop above have not been counted.
    EXPECT_TRUE(send(ann, fmt::format("f{}", friendNumber)));
  }
  part(ann, "f0");
  // F9 is still a friend and has had nothing today. The refusal shows that the limit counts the
  // gifts sent and not the friends who have had one.
  EXPECT_FALSE(send(ann, "f9")) << "Ten a day in all";
  server.Restart();
  // Connects anew, since the restart ended the earlier connections; the references taken before it
  // are not used again.
  EXPECT_FALSE(send(server.InLobby("ann"), "f10")) << "Kept through a restart";

  server.clock.Advance(std::chrono::hours(24));
  TestClient& annTomorrow = server.InLobby("ann");
  // The new day lifts both limits, the one on a single friend and the one on the day's total.
  EXPECT_TRUE(send(annTomorrow, "bob"));
  EXPECT_TRUE(send(annTomorrow, "f9"));
}

TEST(ServerFriends, AGiftBetweenThoseWhoPartedLeavesNoTraceOfAnAccountThatIsDeleted) {
  const TemporaryFolder folder;
  TestServer server({.dataFolder = folder.Path()});
  MakeFriends(server, "ann", "bob");
  MakeFriends(server, "ann", "cat");
  TestClient& ann = server.InLobby("ann");
  // The gifts run in opposite directions, so that Bob's record names Ann as a receiver and Cat's
  // names her as a giver.
  for (TestClient* giver : {&server.InLobby("bob"), &ann}) {
    const std::string receiver = giver == &ann ? "cat" : "ann";
    EXPECT_TRUE(
        giver->Ask("send_gift", {{"receiver_id", receiver}, {"receiver_type", 5}}).GetBool("is_gift_sent"));
  }
  // Both friendships end before the account does. A deletion that cleaned up only the records of
  // present friends would then miss these two.
  ann.Ask("delete_friends_by_id", {{"friends_ids_string", "bob"}});
  ann.Ask("delete_friends_by_id", {{"friends_ids_string", "cat"}});
  EXPECT_EQ(AckOf(ann.Ask("delete_profile")), 200);
  // Makes sure that the stored records are examined and not merely what was held in memory.
  server.Restart();
  for (const std::string other : {"bob", "cat"}) {
    const Social social = server->FindPlayer(other).value().social;
    EXPECT_THAT(social.giftsSent, Not(Contains("ann"))) << other;
    EXPECT_THAT(social.giftsWaiting, Not(Contains("ann"))) << other;
    EXPECT_THAT(social.giftedBy, Not(Contains(Field(&Social::Gift::userId, "ann")))) << other;
  }
}

// A player in the lobby hears at once what another did to his friends: the friends and suggestions that his
// open tab shows, then the notice and the gifts, as the answers that the tab asks for.
TEST(ServerFriends, AnInviteOpenedOrAGiftSentReachesAPlayerInTheLobbyAtOnce) {
  TestServer server;
  TestClient& ann = server.AtHome("ann");
  TestClient& bob = server.AtHome("bob");
  // Bob has to be among the suggestions first, or his absence from them after the invite would
  // prove nothing.
  ASSERT_THAT(
      Parse<FriendsDetails>(ann.Ask("update_fb_friends_and_get_latest"), "suggested_friends_list").friends,
      Contains(Field(&FriendInfo::userId, "bob")));
  EXPECT_FALSE(ann.Has("get_availibility_status_of_friends"));

  EXPECT_TRUE(
      bob.Ask("add_friend_two_way_by_category", {{"friends_ids_string", "ann"}, {"friend_category", 3}})
          .GetBool("result"));
  // Not an answer to anything Ann asked: the invite was Bob's request, and this was pushed to her.
  // Its friends and its suggestions must agree, with Bob moved from the one to the other.
  const wire::Object friends = ann.Take("update_fb_friends_and_get_latest");
  EXPECT_THAT(Unpack<FriendsDetails>(friends).friends, ElementsAre(Field(&FriendInfo::userId, "bob")));
  EXPECT_THAT(Parse<FriendsDetails>(friends, "suggested_friends_list").friends,
              Not(Contains(Field(&FriendInfo::userId, "bob"))));
  EXPECT_THAT(Parse<std::vector<Notice>>(ann.Take("get_availibility_status_of_friends"), "get_notification"),
              ElementsAre(Field(&Notice::notificationType, 4)));
  // Bob, who opened the invite, gets the same two messages in addition to the reply to his
  // request.
  EXPECT_THAT(Unpack<FriendsDetails>(bob.Take("update_fb_friends_and_get_latest")).friends,
              ElementsAre(Field(&FriendInfo::userId, "ann")));
  EXPECT_THAT(Parse<std::vector<Notice>>(bob.Take("get_availibility_status_of_friends"), "get_notification"),
              ElementsAre(Field(&Notice::notificationContent, testing::HasSubstr("ann"))));

  // Ann was told of the invite a moment ago, so she hears of the gift a second later.
  EXPECT_TRUE(bob.Ask("send_gift", {{"receiver_id", "ann"}, {"receiver_type", 3}}).GetBool("is_gift_sent"));
  EXPECT_FALSE(ann.Has("update_fb_friends_and_get_latest"));
  // Lets time pass until the message is there. The check just before shows that it had not been
  // sent with the gift.
  ann.Await("update_fb_friends_and_get_latest");
  EXPECT_EQ(ann.Take("get_availibility_status_of_friends").GetString("get_received_gift_ids"), "[\"bob\"]");
  EXPECT_FALSE(bob.Has("get_availibility_status_of_friends")) << "The sender has his answer";

  // Ann's claim sends one back, and Bob, who was last told of the invite, hears of it at once.
  EXPECT_TRUE(
      ann.Ask("claim_gift", {{"receiver_id", "bob"}, {"receiver_type", 3}}).GetBool("is_return_gift_sent"));
  bob.Take("update_fb_friends_and_get_latest");
  EXPECT_EQ(bob.Take("get_availibility_status_of_friends").GetString("get_received_gift_ids"), "[\"ann\"]");
}

// A request that befriends at once, to a bot or back to one who asked already, is told as an accepted one is:
// both hear of the new friend in the lobby, while a request that waits for its answer is not pushed.
TEST(ServerFriends, AFriendshipMadeByARequestReachesBothInTheLobbyAtOnce) {
  TestServer server;
  TestClient& ann = server.AtHome("ann");
  TestClient& bob = server.AtHome("bob");
  const std::vector<FriendInfo> suggested =
      Parse<FriendsDetails>(ann.Ask("update_fb_friends_and_get_latest"), "suggested_friends_list").friends;
  // Finds the first suggestion whose category marks a bot. The iterator points into the local
  // list, which therefore has to stay alive while it is used.
  const auto bot = std::ranges::find(suggested, FriendInfo::kBotCategory, &FriendInfo::friendCategory);
  ASSERT_NE(bot, suggested.end());

  EXPECT_TRUE(ann.Ask("send_friend_request", {{"receiver_id", bot->userId}}).GetBool("result"));
  const wire::Object friends = ann.Take("update_fb_friends_and_get_latest");
  // Exactly one friend, so the bot was entered once although the friendship was made and told in a
  // single step.
  EXPECT_THAT(Unpack<FriendsDetails>(friends).friends, ElementsAre(Field(&FriendInfo::userId, bot->userId)));
  EXPECT_THAT(Parse<FriendsDetails>(friends, "suggested_friends_list").friends,
              Not(Contains(Field(&FriendInfo::userId, bot->userId))));
  EXPECT_THAT(Parse<std::vector<Notice>>(ann.Take("get_availibility_status_of_friends"), "get_notification"),
              ElementsAre(Field(&Notice::notificationType, 4)));

  EXPECT_TRUE(bob.Ask("send_friend_request", {{"receiver_id", "ann"}}).GetBool("result"));
  // Longer than the second for which news may be held back, so a push that was merely delayed
  // would have arrived by now.
  server.Wait(1.5);
  EXPECT_FALSE(ann.Has("update_fb_friends_and_get_latest")) << "A request waits to be asked for";
  EXPECT_TRUE(ann.Ask("send_friend_request", {{"receiver_id", "bob"}}).GetBool("result"));
  EXPECT_THAT(Unpack<FriendsDetails>(bob.Take("update_fb_friends_and_get_latest")).friends,
              ElementsAre(Field(&FriendInfo::userId, "ann")));
  // Contains and not an exact list, since Ann also has the bot from the first half of the test.
  EXPECT_THAT(Unpack<FriendsDetails>(ann.Take("update_fb_friends_and_get_latest")).friends,
              Contains(Field(&FriendInfo::userId, "bob")));
}

// One who befriends a player by his invite and leaves him again, as fast as he may, cannot flood him: a
// player hears of his friends' news at most once a second, and then of all that happened in between.
TEST(ServerFriends, NewsOfFriendsCannotFloodAPlayer) {
  TestServer server;
  TestClient& ann = server.AtHome("ann");
  TestClient& bob = server.AtHome("bob");
  // Fifty rounds of befriending and leaving are a hundred changes to Ann's friends, all within the
  // second after she was first told.
  for (int time = 0; time < 50; ++time) {
    bob.Ask("add_friend_two_way_by_category", {{"friends_ids_string", "ann"}, {"friend_category", 3}});
    bob.Ask("delete_friends_by_id", {{"friends_ids_string", "ann"}});
  }
  // Counts the messages of one kind still lying in Ann's inbox, where unasked messages gather
  // until a test takes them.
  const auto told = [&](std::string_view command) {
    return std::ranges::count(ann.inbox, command, &wire::Extension::command);
  };
  // The very first invite was told at once; the 99 changes after it have sent nothing so far.
  EXPECT_EQ(told("update_fb_friends_and_get_latest"), 1);
  EXPECT_EQ(told("get_availibility_status_of_friends"), 1);
  // Drops the first news, so that what is found after the wait is the later one.
  ann.inbox.clear();
  server.Wait(1);
  // The late news describes the state when it is sent and does not replay the changes: Bob left
  // last, so the list is empty.
  EXPECT_THAT(Unpack<FriendsDetails>(ann.Take("update_fb_friends_and_get_latest")).friends, IsEmpty());
  EXPECT_THAT(Parse<std::vector<Notice>>(ann.Take("get_availibility_status_of_friends"), "get_notification"),
              Contains(Field(&Notice::notificationType, 5)));
  server.Wait(2);
  // One late message of each kind settles the whole backlog; nothing is left to trickle out second
  // by second.
  EXPECT_THAT(ann.inbox, IsEmpty());
}

// News told later that meets a damaged record is lost as a request would be, and nobody else is dropped.
TEST(ServerFriends, NewsToldLaterThatMeetsADamagedRecordDropsNobody) {
  const TemporaryFolder folder;
  {
    // The inner scope closes this server before the database in the same folder is opened directly
    // below.
    TestServer server({.dataFolder = folder.Path()});
    MakeFriends(server, "ann", "cat");
  }
  {
    Database database(folder.Path());
    // Cat's record is no longer valid JSON, while Ann still lists Cat as a friend. Putting
    // together news for Ann therefore runs into it.
    database.Write("UPDATE players SET record = '{broken' WHERE id = 'cat'");
    database.Commit();
  }
  TestServer server({.dataFolder = folder.Path()});
  TestClient& ann = server.AtHome("ann");
  TestClient& bob = server.InLobby("bob");
  // Two rounds, so that there are changes after the first telling. These have to wait for the
  // timer, where no request of a player is being handled that could take the error.
  for (int time = 0; time < 2; ++time) {
    bob.Ask("add_friend_two_way_by_category", {{"friends_ids_string", "ann"}, {"friend_category", 3}});
    bob.Ask("delete_friends_by_id", {{"friends_ids_string", "ann"}});
  }
  server.Wait(2);
  // An empty reason means that the connection still stands; a client that the server drops has the
  // reason here.
  EXPECT_EQ(ann.lostBecause, "");
  EXPECT_EQ(bob.lostBecause, "");
}

TEST(ServerFriends, AProfileIsShownToItsViewerWhoIsListedNewestFirst) {
  TestServer server;
  server->EditPlayer("bob", [](Player& player) {
    // The name contains markup, and the check below expects it back unchanged, so the profile data
    // carries the plain text.
    player.profile.userName = "<b>Bob";
    // Three wins in four matches are the 75 percent expected below.
    player.profile.totalMatchPlayed = 4;
    player.profile.totalWinings = 3;
    // The four levels differ, as do the ball's values where they are not 0, so skills that were
    // swapped would be noticed.
    player.profile.userPlayingAttributes.power.playerLevel = 1;
    player.profile.userPlayingAttributes.accuracy.playerLevel = 2;
    player.profile.userPlayingAttributes.curve.playerLevel = 3;
    player.profile.userPlayingAttributes.goalKeeping.playerLevel = 4;
    player.profile.ballDetails.selectedBall.stats = {.power = 5, .accuracy = 0, .curve = 1};
  });
  TestClient& ann = server.InLobby("ann");
  TestClient& cat = server.AtHome("cat");
  // The skills come in the order of the player's own profile page, each with his level and his ball's.
  const base::Json skills = base::ParseJson(R"([
      {"title": "POWER", "playerAttr": 1, "ballAttr": 5, "totalAttr": 11},
      {"title": "ACCURACY", "playerAttr": 2, "ballAttr": 0, "totalAttr": 11},
      {"title": "CURVE", "playerAttr": 3, "ballAttr": 1, "totalAttr": 11},
      {"title": "GOALKEEPING", "playerAttr": 4, "ballAttr": 0, "totalAttr": 6}])");
  // Both operations answer in the same field with the same content, so they are held to the same
  // expectations.
  for (const char* operation : {"get_friend_profile", "get_leader_profile"}) {
    const wire::Object reply = ann.Ask(operation, {{"user_id", "bob"}, {"viewer_id", "ann"}});
    const base::Json shown = base::ParseJson(reply.GetString("leader_profile"));
    EXPECT_EQ(shown["profileInfoData"]["name"], "<b>Bob") << operation;
    EXPECT_EQ(shown["profileStatsData"]["winRatio"], 75);
    EXPECT_EQ(shown["skillsData"], skills) << operation;
    // Cat names Ann as the viewer. The id has to be that of the connection, or one player could
    // enter another into Bob's list of viewers.
    EXPECT_EQ(AckOf(cat.Ask(operation, {{"user_id", "bob"}, {"viewer_id", "ann"}})), 403) << operation;
  }
  // Cat looks last and must therefore come first in the list. Ann has looked twice by now, once
  // through each operation, and still appears once.
  cat.Ask("get_friend_profile", {{"user_id", "bob"}, {"viewer_id", "cat"}});
  // A profile that is gone is JSON null, which the game shows as deleted; an empty text it would ignore.
  EXPECT_EQ(ann.Ask("get_friend_profile", {{"user_id", "nobody"}, {"viewer_id", "ann"}})
                .GetString("leader_profile"),
            "null");
  // Asking for an unknown profile must not create it.
  EXPECT_FALSE(server->FindPlayer("nobody"));
  EXPECT_THAT(
      Parse<std::vector<FriendInfo>>(server.InLobby("bob").Ask("get_viewed_user_list"), "viewed_user_list"),
      ElementsAre(Field(&FriendInfo::userId, "cat"), Field(&FriendInfo::userId, "ann")));
}

TEST(ServerFriends, ADeletedProfileLeavesNothingBehindAndCannotComeBack) {
  const TemporaryFolder folder;
  TestServer server({.dataFolder = folder.Path()});
  MakeFriends(server, "ann", "bob");
  server.InLobby("cat").ReadProfile();
  server.InLobby("dan").ReadProfile();
  TestClient& ann = server.InLobby("ann");
  // From here Ann leaves traces of several kinds: an open request to Cat, one from Dan, a view of
  // Bob's profile, and the friendship with Bob made above.
  ann.Ask("send_friend_request", {{"receiver_id", "cat"}});
  server.InLobby("dan").Ask("send_friend_request", {{"receiver_id", "ann"}});
  ann.Ask("get_friend_profile", {{"user_id", "bob"}, {"viewer_id", "ann"}});

  EXPECT_EQ(AckOf(ann.Ask("delete_profile")), 200);
  // The connection is still open, but it may no longer read the account, since a read could
  // otherwise create it afresh.
  EXPECT_EQ(AckOf(ann.Ask("read_user_details", {{"app_version", SFSCustom::APP_VERSION}})), 403);
  server.Restart();
  EXPECT_FALSE(server->FindPlayer("ann"));
  const Player bob = server->FindPlayer("bob").value();
  EXPECT_THAT(bob.friends, IsEmpty());
  EXPECT_THAT(bob.social.viewers, IsEmpty());
  EXPECT_THAT(server->FindPlayer("cat")->friendRequestsFrom, IsEmpty());
  // The counter has to go down together with the request, or Cat would be shown a request that she
  // cannot find.
  EXPECT_EQ(server.Profile("cat").unseenFriendRequestCount, 0);
  EXPECT_THAT(server->FindPlayer("dan")->friendRequestsTo, IsEmpty());
  // For the friend left behind, a deletion is told in the same way as a removal.
  EXPECT_THAT(NoticesOf(server.InLobby("bob")), ElementsAre(Field(&Notice::notificationType, 5)));
}

// His seat goes with him: a search that would pair him, or a match that would pay him, must not make him
// again.
TEST(ServerFriends, ADeletedProfileGivesUpItsSeatAndNoMatchMakesItAgain) {
  // The two cases share their checks: first Ann waits in a search, then she is in the middle of a
  // duel. Each gets a server of its own, so nothing carries over.
  for (const bool inMatch : {false, true}) {
    TestServer server;
    // Built only for the second case, but declared out here because seated points into it until
    // the end of the round.
    std::optional<Duel> duel;
    TestClient* seated = nullptr;
    if (inMatch) {
      duel.emplace(server);
      duel->Play("G");
      // Which of the two players opens is not fixed, so Ann's client is picked by her id.
      seated = &(duel->Opener().userId == "ann" ? duel->Opener() : duel->Follower());
    } else {
      seated = &Search(server, "ann");
    }
    // Sent from the lobby, a different connection from the one that holds the seat, so the server
    // has to find the seat itself.
    EXPECT_EQ(AckOf(server.InLobby("ann").Ask("delete_profile")), 200) << inMatch;
    EXPECT_EQ(seated->lostBecause, "kick") << inMatch;
    // Gives the search time to pair her and the match time to end, the two moments at which a
    // record could be written for her again.
    server.Wait(30);
    EXPECT_FALSE(server->FindPlayer("ann")) << inMatch;
    if (inMatch) EXPECT_EQ(server.Profile("bob").currentCoins, 2400);
    server.Restart();
    EXPECT_FALSE(server->FindPlayer("ann")) << inMatch;
  }
}

// Nor does a second connection of his, such as another device that is still signed in.
TEST(ServerFriends, ADeletedProfileIsNotMadeAgainByItsOtherConnection) {
  TestServer server;
  // Two connections with the same id, both open when the account is deleted through the first.
  TestClient& device = server.AtHome("ann");
  TestClient& other = server.AtHome("ann");
  EXPECT_EQ(AckOf(device.Ask("delete_profile")), 200);
  // Checks only that the request does not succeed, not with which code it is turned down.
  EXPECT_NE(AckOf(other.Ask("read_user_details")), 200);
  // This one would credit coins and so write a record, where the read before it might merely
  // create an empty one.
  EXPECT_NE(AckOf(other.Ask("get_free_coins")), 200);
  EXPECT_FALSE(server->FindPlayer("ann"));
  server.Restart();
  EXPECT_FALSE(server->FindPlayer("ann"));
}

TEST(ServerFriends, AnAccountLinkComesFromOneOfItsTwoAccounts) {
  TestServer server;
  TestClient& guest = server.AtHome("guest");
  // The name ends in U+202E, the invisible character that turns the text after it from right to
  // left. The stored name has to come without it.
  const wire::Object link{{"user_id", "guest"}, {"facebook_id", "linked"}, {"user_name", "Ann\u202e"}};
  EXPECT_EQ(AckOf(guest.Ask("fb_login", link)), 200);
  EXPECT_EQ(server.Profile("linked").userName, "Ann");
  TestClient& linked = server.AtHome("linked");
  // The same link sent from its other end is accepted too, and brings the stored name up to date.
  // Put works on a copy, so link itself stays as it was for Eve's attempt.
  EXPECT_EQ(AckOf(linked.Ask("fb_login", wire::Object(link).Put("user_name", "Annie"))), 200);
  EXPECT_EQ(server.Profile("linked").userName, "Annie");
  TestClient& eve = server.AtHome("eve");
  // Eve is neither of the two accounts named in the request.
  EXPECT_EQ(AckOf(eve.Ask("fb_login", link)), 403);
  // An account cannot be linked to itself, even when it is the one that asks.
  EXPECT_EQ(AckOf(guest.Ask("fb_login", {{"user_id", "guest"}, {"facebook_id", "guest"}})), 400);
}

}  // namespace
}  // namespace server
