/*
 * Runs the lobby's network requests through a whole game against a test server, and checks both
 * what goes out and what a reply may change. Send takes the path the screens use, while Answer
 * pushes a hand-made reply as if the server had spoken; both then run a few frames so that the
 * effects can be read on the next line. The results land in shared state, mainly UIData, which the
 * tests also write to in place of a screen. Every test reaches the home screen first, because the
 * requests need a player who is logged in.
 */
#include <gmock/gmock.h>

#include "core/records/byte_converter.h"
#include "core/records/player_prefs_constant.h"
#include "core/session/data_manager.h"
#include "core/session/game_mode_data.h"
#include "engine/preferences.h"
#include "net/requests/bag_lobby_request_handler.h"
#include "net/requests/request_handler_manager.h"
#include "platform/analytics/local_analytics.h"
#include "support/game/logged_events.h"
#include "support/game/login_flows.h"
#include "support/log_capture.h"
#include "ui/home/bags/bags_manager.h"

namespace {

using namespace NetworkConstants;
using testing::_;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
namespace UIData = DataManager::UIData;

class LobbyRequests : public testing::Test {
 protected:
  // Three frames are enough for the request to go out and for the reply to be handled, so a caller
  // may check UIData straight away.
  void Send(std::string_view request) {
    RequestHandlerManager::SendRequest(request);
    game.Frames(3);
  }
  // The object is taken by value, so adding the acknowledgement leaves the caller's table entry as
  // it was. A code other than the default 200 makes the reply a refusal.
  void Answer(std::string command, wire::Object params, int acknowledgement = 200) {
    game.Server().Push(std::move(command), params.Put(ACK_MESSAGE, acknowledgement));
    game.Frames(2);
  }

  GameDriver game;
};

TEST_F(LobbyRequests, TheServerActsOnWhatTheScreensSend) {
  // Starting from no coins means that a positive count afterwards can only have come from the
  // request.
  ReachHome(game, [](server::Player& player) { player.profile.currentCoins = 0; });
  LogCapture log;

  Send(GET_FREE_COINS);
  EXPECT_GT(UIData::playerDetails.currentCoins, 0);
  EXPECT_EQ(UIData::playerDetails.currentCoins, ProfileOnServer(game).currentCoins);

  // Set by hand as a screen would do it. The two numbers differ, so a request that swapped them
  // would be noticed on the server.
  UIData::playerDetails.careerModeLevel = 5;
  UIData::playerDetails.careerModeRealLevelIndex = 4;
  Send(UPDATE_CAREER_MODE_LEVEL);
  EXPECT_EQ(ProfileOnServer(game).careerModeLevel, 5);
  EXPECT_EQ(ProfileOnServer(game).careerModeRealLevelIndex, 4);

  UIData::currentCurrencyUsedType = ShopItem::kCoins;
  Send(SECONDARY_DEALS_FOR_LESS_CURRENCY);
  EXPECT_THAT(UIData::secondaryDealsShopList, Not(testing::IsEmpty()));

  // For these it is enough that they reach the server; no effect of a reply is checked.
  for (const char* request : {GET_NOTIFICATIONS, UPDATE_BUSY_STATUS_BY_ID, SEND_REQUEST_FROM_BOT}) {
    Send(request);
    EXPECT_GT(game.Server().CountRequests(request), 0) << request;
  }
  EXPECT_FALSE(log.Contains("Internal server error"));

  // None of these may reach the server. The friend request is held back in this state, while the
  // next test names a receiver and sees it go out.
  for (const char* unsent : {GO_HOME, SEND_FRIEND_REQUEST, "no_such_request"}) {
    Send(unsent);
    EXPECT_EQ(game.Server().CountRequests(unsent), 0) << unsent;
  }
}

TEST_F(LobbyRequests, AFriendRequestFromTheResultScreenGoesToTheOpponentOnce) {
  ReachHome(game);
  UIData::OUserId = "opponent";
  UIData::friendRequestFromGameEnd = true;
  Send(SEND_FRIEND_REQUEST);
  // The game-end flag is not reset here. The second request can go to this receiver, and without
  // the flag, only if the first one has used the flag up.
  UIData::friendRequestSentTo = "stranger";
  Send(SEND_FRIEND_REQUEST);

  const auto sent = game.Server().Requests(SEND_FRIEND_REQUEST);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].GetString(RECEIVER_ID), "opponent");
  EXPECT_TRUE(sent[0].GetBool(IS_GAME_END));
  EXPECT_EQ(sent[1].GetString(RECEIVER_ID), "stranger");
  // The key has to be absent, not merely false.
  EXPECT_FALSE(sent[1].Contains(IS_GAME_END));
}

TEST_F(LobbyRequests, ABadReplyIsLoggedAndChangesNothing) {
  ReachHome(game);
  // The tuple holds copies, so the snapshot doesn't follow the live state. Encoding the player's
  // details lets one comparison cover the whole record.
  const auto state = [] {
    return std::tuple(base::Encode(UIData::playerDetails), UIData::leagueNameList, UIData::newLeagueIndex,
                      UIData::tierPlayersCount, UIData::totalPlayersCount, UIData::shopObjectList.size(),
                      UIData::medalsCount, GameModeData::activeGameMode);
  };
  const auto before = state();
  UserDetails other = UIData::playerDetails;
  // A value the player doesn't have, so that a profile applied by mistake shows up in the
  // snapshot.
  other.cash = 999;
  // Packed before the kit type is changed below: these bytes carry only the new cash, while later
  // packings of the same record carry the bad kit type as well.
  const base::Bytes sound = ByteConverter::Compress(other);
  other.selectedKitType = 7;
  UserDetails farAhead = UIData::playerDetails;
  farAhead.careerModeLevel = std::numeric_limits<int>::max();

  // Each reply is broken in its own way: bytes that don't unpack, JSON cut short, a value out of
  // range, or a field left out. Some mix good and bad, such as a count of 77 beside a list holding
  // -1, or league index 1 with a single name. A handler that stored the good part before checking
  // the rest would fail here.
  const std::pair<const char*, wire::Object> replies[] = {
      {READ_USER_DETAILS, {{"json", base::Bytes{1, 2, 3}}}},
      {READ_USER_DETAILS, {{"json", base::Compress(base::AsBytes("{\"cash\":"), base::Packing::Gzip)}}},
      {READ_USER_DETAILS, {{"json", ByteConverter::Compress(other)}}},
      {READ_USER_DETAILS, {{"json", ByteConverter::Compress(farAhead)}}},
      {READ_USER_DETAILS, {{"json", sound}, {CUSTOMISATION_DATA_VERSION, 300}}},
      {GET_FREE_COINS, {{"result", true}}},
      {GET_LEAGUE_DETAILS,
       {{LEAGUE_OBJECT, R"({"newLeagueIndex":1,"leagueNameList":["A"],"colorCodeList":["#fff"]})"}}},
      {GET_SEASON_DETAILS, {{CURRENT_MEDALS_COUNT, 9}}},
      {ONLINE_PLAYERS_COUNT,
       {{PLAYERS_COUNT_IN_UI_ZONE, 77}, {PLAYERS_COUNT_STRING_IN_GAME_PLAY_ZONE, std::vector{-1}}}},
      {GAME_MODE_INIT, {{ACTIVE_GAME_MODE, "all"}}},
      {GET_DAILY_REWARD_DETAILS, {{DAILY_REWARD_SUCCESS_CODE, 3}}},
  };
  for (const auto& [command, params] : replies) {
    // A fresh capture for each reply, so that the count below belongs to this reply alone.
    LogCapture log;
    Answer(command, params);
    // A league that cannot be read says so in words of its own.
    const bool isLeague = std::string_view(command) == GET_LEAGUE_DETAILS;
    EXPECT_EQ(log.Count(isLeague ? "error while receving leagues data: " : "Dropped the reply"), 1)
        << command;
    EXPECT_EQ(state(), before) << command;
  }

  LogCapture log;
  // The unknown type 7 sits in the last list, after a first list with an item of type 3. The
  // number has to appear in the log, and the size of the shop list is compared again at the end.
  Answer(READ_SHOP_DETAILS, {{SHOP_DETAILS, R"([[{"itemType":3}],[],[],[],[],[],[{"itemType":7}]])"}});
  EXPECT_TRUE(log.Contains("Unknown type: 7"));
  // The profile carries cash 999, so applying it in spite of the code would change the state. Only
  // two of the three codes are logged as a server error; the remaining one is refused without that
  // message.
  for (const int refusal : {404, 500, 0}) Answer(READ_USER_DETAILS, {{"json", sound}}, refusal);
  EXPECT_EQ(log.Count("Internal server error"), 2);
  EXPECT_EQ(state(), before);
}

// What the bag row would hear.
struct BagReplies : base::Tracked {
  // All three replies go into one list, each with its own tag, so the order between different
  // kinds is kept. Create this before sending the first request that should be heard.
  BagReplies() {
    BagLobbyRequestHandler::bagUnlockResponse.Add(this, [this](bool result) {
      heard.push_back({"unlock", result});
    });
    BagLobbyRequestHandler::bagReadyResponse.Add(this, [this](bool result) {
      heard.push_back({"ready", result});
    });
    BagLobbyRequestHandler::bagOpenResponse.Add(this, [this](bool result) {
      heard.push_back({"open", result});
    });
  }
  std::vector<std::pair<std::string, bool>> heard;
};

TEST_F(LobbyRequests, ABagIsUnlockedReadiedAndOpenedOnTheServerAndEachReplyIsHeard) {
  ReachHome(game, [](server::Player& player) {
    // With 50 the player can pay for the first bag at 18 but not for the second at 72.
    player.profile.cash = 50;
    player.profile.bagDetails.bags[0] = {.tier_type = 2,
                                         .bagId = "first",
                                         .bagType = "BASIC",
                                         .cost = "18",
                                         .maxCoinReward = 600,
                                         .lifetimeBagPosition = 1};
    player.profile.bagDetails.bags[1] = {.tier_type = 1,
                                         .bagId = "second",
                                         .bagType = "PRO",
                                         .cost = "72",
                                         .maxCoinReward = 2000,
                                         .lifetimeBagPosition = 2};
  });
  // The home screen's bag row would answer these replies with requests and a scene of its own; this test
  // speaks for it.
  HomeScreen::BagsManager::Instance()->GetObject().Destroy();
  // Gives the destruction a frame to take effect before the test starts to listen and send.
  game.Frames(1);
  BagReplies replies;
  // A reference, so each assignment below writes into the shared operation that the next request
  // is built from.
  CurrentBagOperation& operation = UIData::bagOperationData;

  operation.bagId = "first";
  Send(UNLOCK_BAG);
  EXPECT_EQ(UIData::playerDetails.bagDetails.bags[0].locked_status, BagDetailsContent::kUnlocking);

  // Too few gems for the pro bag: refused, and nothing changes.
  operation = {.cost = 72, .bagId = "second"};
  // Taken after the operation is set and before the request, so that only the refused reply could
  // make a difference.
  const std::string before = base::Encode(UIData::playerDetails);
  Send(OPEN_BAG);
  EXPECT_EQ(base::Encode(UIData::playerDetails), before);

  game.Wait(6);
  operation = {.cost = 18, .bagId = "first"};
  Send(OPEN_BAG);
  EXPECT_EQ(UIData::playerDetails.bagDetails.bags[0].locked_status, BagDetailsContent::kReady);
  // After the wait the bag becomes ready free of charge: the operation names a cost of 18, yet the
  // cash is still 50.
  EXPECT_EQ(UIData::playerDetails.cash, 50);

  // A leftover card is planted in the local copy to show that the request goes out with its list
  // of cards emptied.
  UIData::playerDetails.bagDetails.cards = {{.value = "1", .cardId = "stale", .cardType = "coin"}};
  operation.tier = 2;
  Send(READ_CARDS_DETAILS);
  const wire::Object sent = game.Server().Requests(READ_CARDS_DETAILS).back();
  EXPECT_EQ(sent.GetInt("tier"), 2);
  EXPECT_EQ(sent.GetString("bagId"), "first");
  EXPECT_THAT(base::FromJson<UserDetails>(base::ParseJson(sent.GetString("json"))).bagDetails.cards,
              IsEmpty());

  const UserDetails onServer = ProfileOnServer(game);
  // The whole record has to match, so the reply must have replaced the planted card and brought in
  // everything else the server changed.
  EXPECT_EQ(base::Encode(UIData::playerDetails), base::Encode(onServer));
  EXPECT_THAT(onServer.bagDetails.cards, SizeIs(3));
  EXPECT_EQ(onServer.bagDetails.bags[0].bagId, "");
  EXPECT_THAT(LoggedEvents("coin_gem_change_event"),
              Contains(HasSubstr(R"(currency="coins" type="credit")")));

  // Asking again for the bag just opened is refused, and the bags stay as the server left them.
  Send(READ_CARDS_DETAILS);
  EXPECT_EQ(base::Encode(UIData::playerDetails.bagDetails.bags), base::Encode(onServer.bagDetails.bags));
  // One entry for each bag request, in order. OPEN_BAG is heard as "ready" and READ_CARDS_DETAILS
  // as "open": the false "ready" is the bag at 72, and the false "open" is the repeated request.
  EXPECT_THAT(replies.heard, ElementsAre(Pair("unlock", true), Pair("ready", false), Pair("ready", true),
                                         Pair("open", true), Pair("open", false)));
}

TEST_F(LobbyRequests, AMalformedBagReplyChangesNothingAndIsHeardAsARefusal) {
  ReachHome(game);
  BagReplies replies;
  const std::string before = base::Encode(UIData::playerDetails);
  BagDetails badStatus;
  badStatus.bags.push_back({.bagId = "x", .locked_status = 3, .cost = "18"});
  BagDetails badCost;
  badCost.bags.push_back({.bagId = "x", .cost = "lots"});
  UserDetails badCard = UIData::playerDetails;
  badCard.bagDetails.cards = {{.value = "many", .cardId = "201coins00000", .cardType = "coin"}};
  // Four empty bags that are valid in themselves, so that a case using them fails only for its
  // other field, such as "yes" in place of a boolean or a cash of -4.
  BagDetails sound;
  sound.bags.resize(4);

  const std::pair<const char*, wire::Object> cases[] = {
      {UNLOCK_BAG, {{"result", true}}},
      {UNLOCK_BAG, {{"result", true}, {"json", ByteConverter::Compress(badStatus)}}},
      {UNLOCK_BAG, {{"result", "yes"}, {"json", ByteConverter::Compress(sound)}}},
      {OPEN_BAG, {{"result", true}, {"json", ByteConverter::Compress(sound)}, {"cash", -4}}},
      {OPEN_BAG, {{"result", true}, {"json", ByteConverter::Compress(badCost)}, {"cash", 4}}},
      {READ_CARDS_DETAILS, {{"result", true}, {"json", ByteConverter::Compress(badCard)}}},
      {READ_CARDS_DETAILS, {{"result", true}, {"json", base::Bytes{1, 2, 3}}}},
  };
  for (const auto& [command, params] : cases) {
    LogCapture log;
    Answer(command, params);
    EXPECT_EQ(log.Count("Dropped the reply"), 1) << command;
    EXPECT_EQ(base::Encode(UIData::playerDetails), before) << command;
  }
  // Each also passes on an empty list, so the size check below is what proves that every case was
  // heard, and heard once.
  EXPECT_THAT(replies.heard, Each(Pair(_, false)));
  EXPECT_THAT(replies.heard, SizeIs(std::size(cases)));
}

TEST_F(LobbyRequests, TheDailyRewardIsAskedForFromTheThirdMatchOnAndOnceADay) {
  engine::prefs::SetInt(PlayerPrefsConstant::DAILY_REWARD_ENABLED, 1);
  ReachHome(game, [](server::Player& player) { player.profile.totalMatchPlayed = 2; });
  // Compares the count before and after, so requests that were sent earlier don't matter.
  const auto isSent = [this] {
    const int before = game.Server().CountRequests(GET_DAILY_REWARD_DETAILS);
    Send(GET_DAILY_REWARD_DETAILS);
    return game.Server().CountRequests(GET_DAILY_REWARD_DETAILS) > before;
  };
  // Two matches are one too few.
  EXPECT_FALSE(isSent());
  UIData::playerDetails.totalMatchPlayed = 3;
  // Code 1 settles the reward for today, so the next request is held back even though three
  // matches are now played.
  Answer(GET_DAILY_REWARD_DETAILS, {{DAILY_REWARD_SUCCESS_CODE, 1}});
  EXPECT_FALSE(isSent());
  // No real day is stored as -1, so this stands for a new day and lets the request out again.
  engine::prefs::SetInt("daily_reward_day", -1);
  EXPECT_TRUE(isSent());
  // After code 2 even a new day doesn't bring the request back, so this block doesn't rest on the
  // stored day.
  Answer(GET_DAILY_REWARD_DETAILS, {{DAILY_REWARD_SUCCESS_CODE, 2}});
  engine::prefs::SetInt("daily_reward_day", -1);
  EXPECT_FALSE(isSent());
}

}  // namespace
