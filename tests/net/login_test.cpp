/*
 * Plays whole starts of the game against a test server, from the loading screen to home, and
 * checks which panel, scene, cached data and requests result. A test that needs a second start
 * shares a data folder between two games, so that the cache is all that links them. Faults are set
 * up on the driver's server or device before the game is run on with a wait, since the login
 * proceeds during the waits.
 */
#include <gmock/gmock.h>

#include "core/records/protocol/network_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "net/connection/smart_fox_connection.h"
#include "net/session/ui_login.h"
#include "platform/device/local_device.h"
#include "platform/settings.h"
#include "support/game/login_flows.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace {

using namespace NetworkConstants;
using Scenes = GameSceneManager::Scenes;
namespace UIData = DataManager::UIData;

// The hook runs for each request and sets the delay for its reply, so the other replies are put
// back to no delay and only the profile is late. It takes the place of a hook set earlier.
void DelayTheProfile(GameDriver& game, double seconds) {
  game.Server().onRequest = [&game, seconds](const std::string& name) {
    game.Server().DelayReplies(name == READ_USER_DETAILS ? seconds : 0);
  };
}

// The session goes by the name of the active scene alone.
void PretendToPractise() { GameSceneManager::Instance()->ActiveScene = Scenes::PRACTICE_MODE; }

void ExpectAtHomeAs(const GameDriver& game, std::string_view name) {
  EXPECT_TRUE(game.IsShown("homeScreen"));
  EXPECT_EQ(UIData::playerDetails.userName, name);
}

// The first start runs in a process of its own because session data such as UIData is global. In
// the same process it would still be filled at the second start and hide a cache that was not
// read.
void PlayFirstStart(const TemporaryFolder& data) {
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = data.Path()});
    ReachHomeAsNewPlayer(game, "Marta");
  });
}

TEST(Login, ANewPlayerTypesANameAndReachesHomeWithAllItsData) {
  GameDriver game;
  ReachHomeAsNewPlayer(game, "Marta");

  ExpectAtHomeAs(game, "Marta");
  EXPECT_EQ(ProfileOnServer(game).userName, "Marta");
  EXPECT_EQ(UIData::playerDetails.currentCoins, ProfileOnServer(game).currentCoins);
  EXPECT_FALSE(UIData::leagueNameList.empty());
  EXPECT_FALSE(UIData::shopObjectList.empty());
  EXPECT_FALSE(UIData::tierPlayersCount.empty());
  EXPECT_TRUE(UIData::seasonObject && UIData::friendsData);
  EXPECT_EQ(game.Server().CountRequests(READ_CUSTOMISATIONS_DETAILS), 1);

  // Four minutes of idling at home produce exactly one sign of life.
  game.Wait(241);
  EXPECT_EQ(game.Server().CountRequests(USER_ALIVE), 1);
}

TEST(Login, ASecondStartGoesStraightHomeAndDownloadsNoCatalogue) {
  const TemporaryFolder data;
  PlayFirstStart(data);
  GameDriver game({.dataFolder = data.Path()});
  WaitForHome(game);
  ExpectAtHomeAs(game, "Marta");
  EXPECT_EQ(game.Server().CountRequests(READ_CUSTOMISATIONS_DETAILS), 0);
  EXPECT_EQ(game.Server().CountRequests(READ_SHOP_DETAILS), 0);
  // The shop is filled although nothing was downloaded, so it came from the cache.
  EXPECT_FALSE(UIData::shopObjectList.empty());
}

TEST(Login, BothStartsWorkOverTcpAgainstTheServerProgram) {
  const TemporaryFolder data, serverData;
  const ServerProcess server(serverData.Path());
  // The server outlives both rounds and keeps the player: the first round signs her up, and the
  // second finds her without asking for a name.
  for (const bool isFirst : {true, false}) {
    RunInOwnProcess([&] {
      GameDriver game({.dataFolder = data.Path(), .serverAddress = server.Address()});
      isFirst ? ReachHomeAsNewPlayer(game, "Marta") : WaitForHome(game);
      ExpectAtHomeAs(game, "Marta");
    });
  }
}

TEST(Login, ASlowReplyStartsFromTheCacheAndThenBringsItsDataWithoutMovingThePlayer) {
  const TemporaryFolder data;
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = data.Path()});
    game.WaitFor("namePanel");  // The player quits here: the cache must not call him new.
  });
  GameDriver game({.dataFolder = data.Path()});
  DelayTheProfile(game, 8);
  game.WaitUntil([] { return GameSceneManager::IsIn(Scenes::GAME_START); });
  EXPECT_TRUE(UIData::isSlowInternet);
  EXPECT_FALSE(UILogin::Instance()->IsInLobby());
  // Keeps the cached coins and puts a wrong number in their place. When the late profile arrives
  // it must bring the old number back, which shows that the reply was applied and not just
  // received.
  const auto coins = std::exchange(UIData::playerDetails.currentCoins, 1);

  game.Wait(2);
  // The player has moved on before the reply comes after 8 seconds. The login must still finish,
  // but without loading the home scene over his practice.
  PretendToPractise();
  game.WaitUntil([] { return UILogin::Instance()->IsInLobby(); });
  game.Wait(2);
  EXPECT_TRUE(GameSceneManager::IsIn(Scenes::PRACTICE_MODE));
  EXPECT_EQ(UIData::playerDetails.currentCoins, coins);
}

TEST(Login, DamagedCacheFilesCountAsNone) {
  const TemporaryFolder data;
  PlayFirstStart(data);
  for (const char* name : {"userDetails.json", "serverExtraData.json", "userCurrency.json",
                           "customisationData.json", "shopData.json"}) {
    // Half a file is no longer valid JSON. A file that does not exist yet gets the start of an
    // object, so that each name is damaged in any case.
    const std::string text = base::ReadFile(data.Path() / name).value_or("{\"Version\":");
    base::WriteFile(data.Path() / name, text.substr(0, text.size() / 2));
  }
  GameDriver game({.dataFolder = data.Path()});
  // Unlike with a sound cache, the game has nothing to start from and must wait for the answer, so
  // isSlowInternet stays false.
  DelayTheProfile(game, 4);
  game.WaitUntil([] { return GameSceneManager::IsIn(Scenes::GAME_START); });
  EXPECT_FALSE(UIData::isSlowInternet);
  WaitForHome(game);
  ExpectAtHomeAs(game, "Marta");
  EXPECT_GE(game.Server().CountRequests(READ_CUSTOMISATIONS_DETAILS), 1);
  EXPECT_GE(game.Server().CountRequests(READ_SHOP_DETAILS), 1);
}

TEST(Login, WithoutACacheTheProfileIsAskedForAgainAndALateAnswerStillAsksForTheName) {
  GameDriver game;
  DelayTheProfile(game, 10);
  game.WaitFor("noInternetPanel");
  game.WaitFor("namePanel");
  // The profile is asked for again while the first answer is still on its way. By the time that
  // answer comes, after 10 seconds, four requests have gone out.
  EXPECT_EQ(game.Server().CountRequests(READ_USER_DETAILS), 4);
  EXPECT_FALSE(game.IsShown("noInternetPanel"));
  game.Wait(12);  // The other three answers arrive.
  ReachHomeAsNewPlayer(game);
}

TEST(Login, NoServerGivesTheNoInternetPanelAndTryingAgainStartsOver) {
  GameDriver game;
  // The player is known to the server beforehand, so after the retry WaitForHome is enough and no
  // name has to be typed.
  SignUp(game);
  game.Server().SetReachable(false);
  game.WaitFor("noInternetPanel");
  game.Server().SetReachable(true);
  game.Tap("tryAgainButton");
  WaitForHome(game);
}

TEST(Login, WithoutANetworkNothingIsEvenTried) {
  GameDriver game;
  // Has to be set before the first wait, as the login starts once frames run.
  platform::Get<platform::LocalDevice>().forcedReachability = platform::Reachability::NotReachable;
  game.WaitFor("noInternetPanel");
  game.Wait(1);
  EXPECT_EQ(UIData::user_id, "");
}

TEST(Login, AServerThatNeverSendsTheProfileLeavesOfflinePracticeInPeace) {
  GameDriver game;
  // The delay is longer than the whole test, so no profile ever comes. The attempts that go on
  // behind the panel must not pull the player out of practice.
  DelayTheProfile(game, 1000);
  game.WaitFor("noInternetPanel");
  PretendToPractise();
  game.Wait(10);
  EXPECT_TRUE(GameSceneManager::IsIn(Scenes::PRACTICE_MODE));
}

TEST(Login, AnOutdatedGameStopsAtTheUpdatePanelEvenWithACache) {
  const TemporaryFolder data;
  PlayFirstStart(data);
  GameDriver game({.dataFolder = data.Path()});
  game.Server()->Settings().oldestAppVersion = "9.0";
  game.WaitFor("updatePanel");
  // Long enough for a start from the cache to take over if the version check did not hold it back.
  // The tap afterwards needs the panel to be still there.
  game.Wait(12);
  game.Tap("updateButton");
  EXPECT_THAT(platform::Get<platform::LocalDevice>().openedUrls,
              testing::ElementsAre(platform::Setting("store_page_url")));
}

TEST(Login, ALostConnectionRestartsTheGameAndLogsInAgain) {
  GameDriver game;
  ReachHome(game);
  game.Server().DropConnections();
  game.WaitUntil([] { return GameSceneManager::IsIn(Scenes::LOADING); });
  WaitForHome(game);
  // One request came from the first login and one from the restart. A single connection shows that
  // the dropped one was not left behind on the server.
  EXPECT_EQ(game.Server().CountRequests(READ_USER_DETAILS), 2);
  EXPECT_EQ(game.Server()->ConnectionCount(), 1);
}

// A scene on its way home as the connection goes, as a bag's does at its end, cannot cut the restart short:
// the game would stand at home with no connection and never try again.
TEST(Login, ALostConnectionRestartsTheGameEvenAsAnotherSceneLeavesForHome) {
  GameDriver game;
  ReachHome(game);
  GameSceneManager::Instance()->LoadBagOpenScene();
  game.WaitUntil([] { return GameSceneManager::IsIn(Scenes::BAG_OPEN); });
  game.Wait(1.5f);
  game.Server().DropConnections();
  game.WaitUntil([] { return GameSceneManager::IsIn(Scenes::BOOTSTRAP); });
  // Asks for home in the middle of the restart, as soon as its first scene is active. The restart
  // has to win, so the next scene awaited is LOADING and not home.
  GameSceneManager::Instance()->LoadZureVodor();
  game.WaitUntil([] { return GameSceneManager::IsIn(Scenes::LOADING); });
  WaitForHome(game);
  EXPECT_TRUE(UILogin::Instance()->IsInLobby());
  EXPECT_EQ(game.Server().CountRequests(READ_USER_DETAILS), 2);
}

TEST(Login, AReconnectClosesTheOldClientWithoutARestartButAFailedOneRestarts) {
  GameDriver game;
  ReachHome(game);
  // Holds on to the old client, so that it can still be asked whether it was closed once another
  // has taken its place.
  const auto replaced = SmartFoxConnection::Connection();
  UILogin::Instance()->AttemptConnection();
  game.WaitUntil([] {
    // Checked at each poll and not just at the end, since a restart that passes quickly through
    // other scenes would otherwise go unnoticed.
    EXPECT_TRUE(GameSceneManager::IsIn(Scenes::GAME_START));
    return UILogin::Instance()->IsInLobby();
  });
  EXPECT_TRUE(replaced->IsClosed());
  EXPECT_EQ(game.Server()->ConnectionCount(), 1);

  game.Server().SetReachable(false);
  UILogin::Instance()->AttemptConnection();
  game.WaitFor("noInternetPanel");
}

TEST(Login, ALogoutOutsideMatchmakingSignsInAgain) {
  GameDriver game;
  ReachHome(game);
  UILogin::Instance()->Logout();
  // The second request has to be awaited first. The game is still at home right after the logout,
  // so WaitForHome alone could return before anything has happened.
  game.WaitUntil([&] { return game.Server().CountRequests(READ_USER_DETAILS) == 2; });
  WaitForHome(game);
}

TEST(Login, AnInviteOpenedAtAColdStartIsSentOnceAfterTheLogin) {
  GameDriver game;
  SignUp(game);
  // The login object appears only once the game has started running, and the invite must reach it
  // before home does.
  game.WaitUntil([] { return static_cast<bool>(UILogin::Instance()); });
  UILogin::Instance()->AddFriendDynamicLink("inviter");
  WaitForHome(game);
  // A second login gives the invite a chance to be sent again; the count of 1 below shows that it
  // is used up by the first.
  UILogin::Instance()->AttemptConnection();
  WaitForHome(game);
  const auto sent = game.Server().Requests(ADD_FRIEND_TWO_WAY_BY_CATEGORY);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].GetString(FRIENDS_IDS_STRING), "inviter");
}

// Keeping the name that the server gave is a choice of name too: the invite goes out, as after a save.
TEST(Login, AnInviteOfANewPlayerWhoKeepsTheGuestNameIsSentAtHome) {
  GameDriver game;
  game.WaitUntil([] { return static_cast<bool>(UILogin::Instance()); });
  UILogin::Instance()->AddFriendDynamicLink("inviter");
  game.Tap("namePanel/closeButton");
  WaitForHome(game);
  game.Wait(1);
  const auto sent = game.Server().Requests(ADD_FRIEND_TWO_WAY_BY_CATEGORY);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].GetString(FRIENDS_IDS_STRING), "inviter");
}

// A new player who came by a friend's invite link is her friend once he has chosen his name, and is told so
// at home, although the server told him while he was still on the loading screen.
TEST(Login, ANewPlayerWhoOpenedAnInviteIsToldAtHomeThatTheyAreFriends) {
  GameDriver game;
  // The inviter must be an established player with a name before the invite is used, because the
  // toast shows that name.
  game.Server()->EditPlayer("ann", [](server::Player& player) {
    player.profile.isNewPlayer = false;
    player.profile.userName = "Ann";
  });
  game.WaitUntil([] { return static_cast<bool>(UILogin::Instance()); });
  UILogin::Instance()->AddFriendDynamicLink("ann");
  ReachHomeAsNewPlayer(game, "Robin");
  game.WaitFor("toast");
  EXPECT_THAT(game.TextOf("toast"), testing::HasSubstr(engine::Localise("Now_Friends", {{"name", "Ann"}})));
  // Friends are stored by user id and not by name. The check is on the inviter's side, so the
  // friendship holds for both.
  EXPECT_THAT(game.Server()->FindPlayer("ann")->friends, testing::ElementsAre(UIData::user_id));
}

}  // namespace
