/*
 * Exercises the lobby's operations over a test connection, checking both the reply that a client
 * gets and what the server stores. A test starts its own server, may put a player's record into a
 * known state with EditPlayer, then connects with InLobby and sends operations with Ask. Replies
 * are decoded with Unpack or Parse, while server.Profile and FindPlayer look at the stored record,
 * so that a reply which merely claims a change is caught. Time comes from the server's own clock,
 * and rules about due times are therefore tested against that clock.
 */
#include "core/records/constants.h"
#include "core/records/customisation_table.h"
#include "core/records/leaderboard.h"
#include "core/records/season.h"
#include "core/records/ui_constants.h"
#include "test_server.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;

// The tests below meet 200 for a request that was handled, 400 for values that are refused, 501
// for an unknown operation and 505 for an app that is too old. A 200 does not mean that the wish
// was granted: free coins and upgrades report that in "result".
int AckOf(const wire::Object& reply) { return reply.GetInt("ack_message"); }

// What a new player wears and plays with must exist in the catalogue that the same server hands
// out, or the client would be told to show an item it cannot look up.
TEST(ServerLobby, GivesAnUnknownIdACompleteProfileThatIsNewOnlyOnce) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  const UserDetails profile = ann.ReadProfile();
  const auto catalogue = Unpack<CustomisationTable>(ann.Ask("read_customisations_details"));

  EXPECT_TRUE(profile.isNewPlayer);
  EXPECT_EQ(profile.userId, "ann");
  EXPECT_THAT(profile.userName, testing::StartsWith("Guest_"));
  EXPECT_TRUE(profile.challengeEnabled);
  EXPECT_GE(profile.currentCoins, 3 * Constants::TIER_COST[1]);
  EXPECT_GT(profile.cash, 0);
  EXPECT_GT(profile.userPlayingAttributes.goalKeeping.playerLevel, 0);
  EXPECT_THAT(catalogue.balls, Contains(Field(&BallDetailsContent::id, profile.ballDetails.selectedBall.id)));
  const Kits& kits = catalogue.kits;
  for (const PlayerKitAttributes& outfit : {profile.maleStriker, profile.femaleStriker}) {
    // Only the first entry names std::pair; it fixes the element type of the list, and the bare
    // braces after it convert to that type.
    for (const auto& [worn, items] : {std::pair{outfit.model, kits.model},
                                      {outfit.hair, kits.hair},
                                      {outfit.shirt, kits.shirt},
                                      {outfit.pant, kits.pant},
                                      {outfit.socks, kits.socks},
                                      {outfit.shoes, kits.shoes},
                                      {outfit.gloves, kits.gloves}}) {
      // A selected item has to be enabled for the player as well as listed in the catalogue;
      // either check alone would let a half-filled profile through.
      EXPECT_THAT(worn.enabledIds, Contains(worn.selectedId));
      EXPECT_THAT(items.listDetails, Contains(Field(&KitListDetail::id, worn.selectedId)));
    }
  }

  // The second read must find the stored record: the flag for a new player is gone and the guest
  // name is the same one, not a fresh one.
  const UserDetails again = server.InLobby("ann").ReadProfile();
  EXPECT_FALSE(again.isNewPlayer);
  EXPECT_EQ(again.userName, profile.userName);
}

// Versions are compared part by part as numbers, not as text. Against 4.07.01, "4.6.9" is older
// because 6 < 7, though as text it would sort later, and "10.0" is newer, though as text it would
// sort earlier. An empty version and "four" count as too old, while "dev" passes.
TEST(ServerLobby, TellsOnlyOlderAppsToUpdate) {
  TestServer server({.oldestAppVersion = "4.07.01"});
  TestClient& ann = server.InLobby("ann");
  for (const char* version : {"4.07.00", "3.99.99", "4.6.9", "", "four"}) {
    EXPECT_EQ(AckOf(ann.Ask("read_user_details", {{"app_version", version}})), 505) << version;
  }
  // Being told to update must leave no trace: the five refusals above have created no player.
  EXPECT_FALSE(server->FindPlayer("ann"));
  for (const char* version : {"4.07.01", "4.10.0", "10.0", "dev"}) {
    EXPECT_EQ(AckOf(ann.Ask("read_user_details", {{"app_version", version}})), 200) << version;
  }
}

TEST(ServerLobby, AnswersTheHomeLoadInTheShapesThatTheClientReads) {
  TestServer server;
  // Both medal counts are set to the same 9, so the season reply below is checked for the number
  // but not for which of the two it came from.
  server->EditPlayer("ann", [](Player& player) {
    player.profile.level = 7;
    player.profile.rankingForMatchMaking = 1200;
    player.medals = 9;
    player.progress.seasonMedals = 9;
  });
  TestClient& ann = server.InLobby("ann");

  const auto league = Parse<LeagueNetworkObject>(ann.Ask("get_league_details"), "league_object");
  EXPECT_EQ(league.leagueNameList.at(league.newLeagueIndex), "Silver");
  EXPECT_EQ(league.colorCodeList.size(), league.leagueNameList.size());

  const wire::Object season = ann.Ask("get_season_details");
  EXPECT_EQ(season.GetInt("medals_count"), 9);
  EXPECT_TRUE(Unpack<SeasonObject>(season, "season_details_object").isCurrentSeason);
  EXPECT_TRUE(Unpack<base::Json>(season, "daily_challenges_for_today").is_array());
  // Despite its key, the value is read as a point in time in Unix milliseconds, not as a duration:
  // formatted as a date it gives the first of April.
  EXPECT_EQ(base::FormatTime(base::FromUnixMilliseconds(season.GetLong("remaining_time_in_season")),
                             base::kDatePattern),
            "2026-04-01");

  EXPECT_GT(Parse<base::Json>(ann.Ask("read_shop_details"), "shopDetails").at(0).at(0).at("price"), 0);
  const auto deals = Parse<base::Json>(
      ann.Ask("secondary_deals_for_less_currency", {{"item_type_for_shop", 3}}), "secondary_deals");
  EXPECT_EQ(deals.size(), 3);
  EXPECT_EQ(ann.Ask("get_notifications").GetString("get_notification"), "[]");
  EXPECT_EQ(AckOf(ann.Ask("get_daily_reward_details")), 200);

  // Without an operation, the extension's name counts.
  ann.Send("game_mode_init");
  EXPECT_THAT(ann.Take("game_mode_init").GetInts("active_game_mode"), ElementsAre(1, 1, -1));
  // These two bypass Ask and carry no parameters at all. Only the ping is answered; the empty
  // inbox at the end shows that user_alive brought no reply and that no earlier request left an
  // extra one behind.
  ann.connection->Send("ping", {});
  ann.connection->Send("user_alive", {});
  EXPECT_EQ(AckOf(ann.Await("ping")), 200);
  EXPECT_THAT(ann.inbox, testing::IsEmpty());
}

TEST(ServerLobby, StoresWhatAPlayerSaysOfHimselfAndRefusesNonsense) {
  TestServer server;
  // Quotes, semicolons and dashes are not what makes this id unacceptable, since the next player
  // has them in his and is served.
  TestClient& ann = server.InLobby("ann'); DROP TABLE players;--" + std::string(200, 'x'));
  EXPECT_EQ(AckOf(ann.Ask("update_name", {{"update_name", "Ann"}})), 400);

  TestClient& bob = server.InLobby("bob';--");
  // The leading space and the line break go, and the rest is cut: ten characters up to the last
  // space and 14 of the 50 y's remain, 24 characters in all.
  EXPECT_EQ(AckOf(bob.Ask("update_name", {{"update_name", " Bö\nb'); -- " + std::string(50, 'y')}})), 200);
  // Career progress only moves forward. The second message, with 3 and 2, is sent after 12 and 11
  // and must not lower them; the profile read below still shows 12 and 11.
  bob.Ask("ucml", {{"cmlev", 12}, {"cmrli", 11}});
  bob.Ask("ucml", {{"cmlev", 3}, {"cmrli", 2}});
  // The path that is sent must not end up in the profile, where the image is expected to be the
  // player's own id.
  bob.Ask("profile_image_update", {{"update_profile_image", "../somebody"}});
  EXPECT_EQ(AckOf(bob.Ask("update_name", {{"update_name", " \t"}})), 400);
  // A value of the wrong type is refused like an empty one, not converted: the number 5 does not
  // become the name "5".
  EXPECT_EQ(AckOf(bob.Ask("update_name", {{"update_name", 5}})), 400);
  EXPECT_EQ(AckOf(bob.Ask("ucml", {{"cmlev", 13}, {"cmrli", -1}})), 400);
  EXPECT_EQ(AckOf(bob.Ask("make_me_rich")), 501);
  // Places are cleaned like names, losing the line break, the direction mark and the outer spaces,
  // but have a longer limit: 64 of the 100 z's are kept.
  EXPECT_EQ(AckOf(bob.Ask("country_name_update", {{"country_name", " Portu\ngal\u202e "},
                                                  {"country_code", "PT"},
                                                  {"city", std::string(100, 'z')},
                                                  {"continent", "EU"}})),
            200);
  EXPECT_EQ(AckOf(bob.Ask("country_name_update", {{"country_name", 7}})), 400);

  const UserDetails profile = bob.ReadProfile();
  EXPECT_EQ(profile.userName, "Böb'); -- " + std::string(14, 'y'));
  EXPECT_EQ(profile.careerModeLevel, 12);
  EXPECT_EQ(profile.careerModeRealLevelIndex, 11);
  EXPECT_EQ(profile.profileImage, bob.userId);
  EXPECT_EQ((std::vector{profile.country, profile.countryCode, profile.city, profile.continent}),
            (std::vector<std::string>{"Portugal", "PT", std::string(64, 'z'), "EU"}));
}

TEST(ServerLobby, ANameCanNeitherHideNorTurnTheTextAroundIt) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  const std::string before = ann.ReadProfile().userName;
  // What is asked for, and what is stored: nothing stays as it was.
  const std::vector<std::pair<std::string, std::string>> names{
      {"\u202eadmin\u202c", "admin"},
      {"Ann\u0085\u009b2J", "Ann2J"},
      {"\u2067Ann\u2069 \u202aB\u202b\u202d", "Ann B"},
      {"Zo\u200d\u00eb \U0001F468\u200d\U0001F467", "Zo\u200d\u00eb \U0001F468\u200d\U0001F467"},
      {"\xff\xfe"
       "Ann\xc0\xaf",
       "Ann"},
  };
  // Direction marks, control characters and bytes that are not valid UTF-8 are dropped and the
  // visible rest is stored. The zero-width joiner stays where it stands within visible text,
  // because emoji sequences are built with it.
  for (const auto& [asked, stored] : names) {
    EXPECT_EQ(AckOf(ann.Ask("update_name", {{"update_name", asked}})), 200) << asked;
    EXPECT_EQ(ann.ReadProfile().userName, stored) << asked;
  }
  // The last accepted name is the reference here: a refused name must leave it in place, not blank
  // it or restore the guest name.
  const std::string last = ann.ReadProfile().userName;
  // Each of these would show as nothing. The joiner that was kept above does not count as visible
  // by itself, nor do the fillers and wide spaces that are not ordinary blanks.
  for (const char* invisible :
       {"\u200b\u200c\u200d", "\u2060\ufeff\u00ad", "\u3164\u3164", "\u202e\u2800 \u3000"}) {
    EXPECT_EQ(AckOf(ann.Ask("update_name", {{"update_name", invisible}})), 400) << invisible;
  }
  EXPECT_EQ(ann.ReadProfile().userName, last);
  EXPECT_NE(last, before);
}

// The gift fills the purse up to 400 and is not added to it: 150 becomes 400, not 550. With 400 he
// can pay the first stake, so asking again at once gives nothing.
TEST(ServerLobby, FreeCoinsBringOnlyABrokePlayerBackToTheStake) {
  TestServer server;
  server->EditPlayer("ann", [](Player& player) { player.profile.currentCoins = 150; });
  TestClient& ann = server.InLobby("ann");
  const wire::Object granted = ann.Ask("get_free_coins");
  EXPECT_TRUE(granted.GetBool("result"));
  EXPECT_EQ(Unpack<UserDetails>(granted).currentCoins, 400);

  const wire::Object refused = ann.Ask("get_free_coins");
  EXPECT_EQ(AckOf(refused), 200);
  EXPECT_FALSE(refused.GetBool("result"));
  EXPECT_EQ(server.Profile("ann").currentCoins, 400);
}

// The home screen offers free coins once they are due or to a player with next to none; the server gives
// them on the same terms, and a player who cannot pay the first stake is always brought back to it.
TEST(ServerLobby, FreeCoinsComeWhenDueOrToAPlayerWhoCannotPayTheFirstStake) {
  struct Case {
    std::int64_t coins;
    bool due;
    bool granted;
    std::int64_t after;
  };
  // A gift that is due adds 200, and a granted one never leaves less than 400. So 2000 becomes
  // 2200 and 350 becomes 550, but 150 becomes 400 because 350 would still be short. When nothing
  // is due, 150 is raised to 400, while exactly 400 is enough to be refused.
  for (const Case& test :
       {Case{2000, false, false, 2000}, Case{2000, true, true, 2200}, Case{150, false, true, 400},
        Case{150, true, true, 400}, Case{350, true, true, 550}, Case{400, false, false, 400}}) {
    SCOPED_TRACE(testing::Message() << test.coins << " coins, due " << test.due);
    TestServer server;
    const std::int64_t now = base::ToUnixSeconds(server.clock.Now());
    server->EditPlayer("ann", [&](Player& player) {
      player.profile.currentCoins = test.coins;
      // The due time is in Unix seconds, one second past or a minute ahead, so the clock need not
      // be moved.
      player.profile.freeRewardsData.freeCoinsTime = test.due ? now - 1 : now + 60;
    });
    TestClient& ann = server.InLobby("ann");
    const wire::Object reply = ann.Ask("get_free_coins");
    EXPECT_EQ(reply.GetBool("result"), test.granted);
    EXPECT_EQ(server.Profile("ann").currentCoins, test.after);
    if (!test.granted) continue;
    const UserDetails granted = Unpack<UserDetails>(reply);
    EXPECT_EQ(granted.currentCoins, test.after);
    // The next gift is a while away: a second request at once is refused, unless he is still broke.
    EXPECT_GT(granted.freeRewardsData.freeCoinsTime, now + 3600);
    EXPECT_FALSE(ann.Ask("get_free_coins").GetBool("result"));
  }
}

TEST(ServerLobby, ANewPlayersFirstFreeCoinsComeLater) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  const UserDetails profile = ann.ReadProfile();
  // A new player starts with enough coins for the stake, so only the due time could bring a gift,
  // and it must lie more than an hour ahead.
  EXPECT_GT(profile.freeRewardsData.freeCoinsTime, base::ToUnixSeconds(server.clock.Now()) + 3600);
  EXPECT_FALSE(ann.Ask("get_free_coins").GetBool("result"));
}

TEST(ServerLobby, AnUpgradeTakesBothCardsAndCoins) {
  TestServer server;
  server->EditPlayer("ann", [](Player& player) {
    // The curve has cards to spare, so that its second upgrade fails for want of coins and not of
    // cards.
    player.profile.userPlayingAttributes.curve.cards = 100;
    player.profile.ballDetails.ballDetailsContent.at(0).attributeCardsCount = 10;
  });
  TestClient& ann = server.InLobby("ann");
  const auto upgrade = [&](std::string_view id) {
    return ann.Ask("customisation_transaction", {{"item_uid", id}});
  };

  EXPECT_EQ(Unpack<BallDetails>(upgrade(Constants::DEFAULT_BALL)).selectedBall.stats.power, 2);
  const wire::Object curve = upgrade(UIConstants::CURVE_ID);
  EXPECT_EQ(Unpack<UserPlayingAttributes>(curve).curve.playerLevel, 2);
  EXPECT_EQ(curve.GetLong("currentCoins"), 1000);

  // Too few coins, too few cards, and not his.
  for (const char* id : {UIConstants::CURVE_ID, UIConstants::POWER_ID, "777r0royal3x8kt"}) {
    // A refusal names the item again and carries no balance or attributes. Comparing the whole
    // object also catches fields that should not be there.
    EXPECT_EQ(upgrade(id), (wire::Object{{"result", false}, {"item_uid", id}, {"ack_message", 200}}));
  }
  EXPECT_EQ(server.Profile("ann").currentCoins, 1000);
  // One upgrade took 10 of the 100 cards; the refused one took none.
  EXPECT_EQ(server.Profile("ann").userPlayingAttributes.curve.cards, 90);
}

TEST(ServerLobby, AnInviteMakesFriendsOfBothOnce) {
  TestServer server;
  server.InLobby("ann").ReadProfile();
  TestClient& bob = server.InLobby("bob");
  // Besides the valid invite, this sends a repeat, the player himself and an id that nobody has.
  // None of these may add a friend, and the last must not create a player.
  for (const char* inviter : {"ann", "ann", "bob", "nobody"}) {
    bob.Ask("add_friend_two_way_by_category", {{"friends_ids_string", inviter}});
  }
  const wire::Object reply = bob.Ask("update_fb_friends_and_get_latest");
  EXPECT_THAT(Unpack<FriendsDetails>(reply).friends, ElementsAre(Field(&FriendInfo::userId, "ann")));
  EXPECT_THAT(Unpack<std::vector<UserStatusInfo>>(reply, "friends_availibility_status_string"),
              ElementsAre(Field(&UserStatusInfo::availibilityStatus, UserStatusInfo::kOnline)));
  // The friendship is written to both records, although only bob sent anything.
  EXPECT_THAT(server->FindPlayer("ann")->friends, ElementsAre("bob"));
  EXPECT_FALSE(server->FindPlayer("nobody"));
}

TEST(ServerLobby, ListsTheFriendRequestsThatWaitForAnAnswer) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  // Receivers need a stored profile before a request can reach them, and reading it creates one.
  // "nobody" is left out on purpose.
  for (const char* receiver : {"bob", "cat", "bob", "ann"}) server.InLobby(receiver).ReadProfile();
  for (const char* receiver : {"bob", "cat", "bob", "ann", "nobody"}) {
    ann.Ask("send_friend_request", {{"receiver_id", receiver}});
  }
  EXPECT_EQ(Parse<std::vector<std::string>>(ann.Ask("get_pending_sent_request"), "get_sent_list"),
            (std::vector<std::string>{"bob", "cat"}));
  // The list of sent requests follows the receivers' records: once cat's incoming requests are
  // cleared, ann's list loses her without any change to ann.
  server->EditPlayer("cat", [](Player& player) { player.friendRequestsFrom.clear(); });
  EXPECT_EQ(Parse<std::vector<std::string>>(ann.Ask("get_pending_sent_request"), "get_sent_list"),
            (std::vector<std::string>{"bob"}));
  // An empty list is sent as an empty string here, not as "[]" as the notifications are.
  EXPECT_EQ(server.InLobby("bob").Ask("get_pending_sent_request").GetString("get_sent_list"), "");
}

}  // namespace
}  // namespace server
