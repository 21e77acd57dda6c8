/*
 * Drives a whole game against a test server to link a guest to a social account and to undo the
 * link. A test reaches home as a guest, adds an account and lets LinkFirstAccount open the sheet
 * through FBlogin and tap the first entry. A successful link leads to a fresh login that asks for
 * a player name. Called while linked, FBlogin goes back to the guest instead, so its effect
 * depends on the current state. The results are read from the session data in UIData, the saved
 * preferences and the requests the server received.
 */
#include <gmock/gmock.h>

#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "identity/sign_in/facebook_login.h"
#include "platform/analytics/local_analytics.h"
#include "platform/identity/local_authentication.h"
#include "platform/identity/local_social_login.h"
#include "support/game/driven_server.h"
#include "support/game/login_flows.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace {

namespace UIData = DataManager::UIData;
namespace prefs = engine::prefs;
using NetworkConstants::FB_LOGIN;

platform::LocalSocialLogin& Accounts() { return platform::Get<platform::LocalSocialLogin>(); }

// Links the guest to the first account of the "Continue as ..." sheet, and says what the callback heard.
std::optional<bool> LinkFirstAccount(GameDriver& game) {
  // Empty means that the callback was not heard, false that it reported a failure. The lambda
  // refers to this local, so the answer has to come within the frames run below.
  std::optional<bool> linked;
  FacebookLogin::Instance().FBlogin([&](bool success) { linked = success; });
  game.Tap("AccountSheet/account0");
  game.WaitUntilGone("AccountSheet");
  game.Frames(10);
  return linked;
}

TEST(AccountLink, LinksSendsTheLinkAfterEachLoginLogsNoTokenAndUnlinksBackToTheGuest) {
  TemporaryFolder folder;
  GameDriver game({.dataFolder = folder.Path() / "data"});
  ReachHome(game);
  const std::string guest = UIData::user_id;
  // The tag in the name has to arrive unchanged: the preference and the log line are compared with
  // the same raw text.
  const auto annie = Accounts().AddAccount("<b>Annie");
  LogCapture log;

  EXPECT_EQ(LinkFirstAccount(game), true);
  // The server meets the account for the first time.
  ReachHomeAsNewPlayer(game, "Annie");
  EXPECT_EQ(UIData::user_id, annie.userId);
  EXPECT_EQ(prefs::GetInt("fbLogin"), 1);
  EXPECT_EQ(prefs::GetString("fbUserName"), "<b>Annie");
  EXPECT_EQ(prefs::GetString("guest_userID"), guest);
  EXPECT_TRUE(log.Contains("User signed in successfully: <b>Annie"));
  EXPECT_FALSE(log.Contains(Accounts().AccessToken()));
  // The id is the only credential that the server asks for: only analytics hears it.
  EXPECT_EQ(log.Count(annie.userId), log.Count("user_id, ParamValue: " + annie.userId));
  // Once after the link, once after the one login that it started.
  const auto links = game.Server().Requests(FB_LOGIN);
  ASSERT_EQ(links.size(), 2u);
  // By now UIData::user_id is the social account's id, yet both requests must still name the guest
  // as the user.
  for (const auto& link : links) {
    EXPECT_EQ(link.GetString(NetworkConstants::USER_ID), guest);
    EXPECT_EQ(link.GetString(NetworkConstants::FACEBOOK_ID), annie.userId);
  }

  FacebookLogin::Instance().FBlogin();
  WaitForHome(game);
  EXPECT_EQ(UIData::user_id, guest);
  EXPECT_EQ(prefs::GetInt("fbLogin"), 0);
  EXPECT_FALSE(Accounts().IsLoggedIn());
  // Still the two from the link: going back to the guest sends no further link request.
  EXPECT_EQ(game.Server().CountRequests(FB_LOGIN), 2);
}

TEST(AccountLink, AFailedSignInOrADeclinedSheetLeavesTheGuestUnlinked) {
  GameDriver game;
  ReachHome(game);
  const std::string guest = UIData::user_id;
  Accounts().AddAccount("Annie");
  auto& authentication = platform::Get<platform::LocalAuthentication>();
  // Switched on after the guest has reached home, so that it hits the sign-in of the link and not
  // the one at the game's start.
  authentication.signIn.fails = true;
  EXPECT_EQ(LinkFirstAccount(game), false);
  authentication.signIn.fails = false;
  EXPECT_FALSE(Accounts().IsLoggedIn());

  // Closing the sheet is silence, not failure: this stays empty, whereas the failed sign-in above
  // answered false.
  std::optional<bool> heard;
  FacebookLogin::Instance().FBlogin([&](bool success) { heard = success; });
  game.Tap("AccountSheet/closeButton");
  game.WaitUntilGone("AccountSheet");
  game.Frames(10);
  EXPECT_FALSE(heard.has_value());
  EXPECT_EQ(prefs::GetInt("fbLogin"), 0);
  EXPECT_EQ(UIData::user_id, guest);
  EXPECT_EQ(game.Server().CountRequests(FB_LOGIN), 0);
}

TEST(AccountLink, ALinkAndItsUndoingBothSurviveARestart) {
  TemporaryFolder folder;
  const GameDriver::Options device{.dataFolder = folder.Path() / "data",
                                   .cloudFolder = folder.Path() / "cloud"};
  // Session data such as UIData lives in namespace variables. A process for each launch keeps it
  // from carrying over, so the next launch knows what the two folders hold.
  RunInOwnProcess([&] {
    GameDriver game(device);
    ReachHome(game);
    Accounts().AddAccount("Annie");
    EXPECT_EQ(LinkFirstAccount(game), true);
    ReachHomeAsNewPlayer(game, "Annie");
  });
  RunInOwnProcess([&] {
    GameDriver game(device);
    WaitForHome(game);
    EXPECT_EQ(UIData::playerDetails.userName, "Annie");
    EXPECT_TRUE(Accounts().IsLoggedIn());
    FacebookLogin::Instance().FBlogin();
    WaitForHome(game);
  });
  RunInOwnProcess([&] {
    GameDriver game(device);
    WaitForHome(game);
    // Robin is the player from before the link.
    EXPECT_EQ(UIData::playerDetails.userName, "Robin");
    EXPECT_FALSE(Accounts().IsLoggedIn());
  });
}

// The network hears of each launch once: starting again from the loading screen, as a link does, is no
// launch.
TEST(AccountLink, TheNetworkHearsOfEachLaunchOnce) {
  TemporaryFolder folder;
  const GameDriver::Options device{.dataFolder = folder.Path() / "data",
                                   .cloudFolder = folder.Path() / "cloud"};
  // The journal outlives a process: the second launch expects 2, one entry from the first process
  // and one of its own.
  const auto launches = [] {
    return std::ranges::count(platform::Get<platform::LocalAppEvents>().journal.Entries(), "activate_app",
                              [](const base::Json& entry) { return entry["event"].get<std::string>(); });
  };
  RunInOwnProcess([&] {
    GameDriver game(device);
    ReachHome(game);
    EXPECT_EQ(launches(), 1);
  });
  RunInOwnProcess([&] {
    GameDriver game(device);
    WaitForHome(game);
    Accounts().AddAccount("Annie");
    EXPECT_EQ(LinkFirstAccount(game), true);
    ReachHomeAsNewPlayer(game, "Annie");
    EXPECT_EQ(launches(), 2);
  });
}

// A deleted account takes its link with it: the next start is a new guest, not the linked player again.
TEST(AccountLink, DeletingALinkedAccountLogsOutOfTheSocialAccount) {
  GameDriver game;
  ReachHome(game);
  Accounts().AddAccount("Annie");
  EXPECT_EQ(LinkFirstAccount(game), true);
  ReachHomeAsNewPlayer(game, "Annie");
  // With no login to begin with, the last check would hold even if the deletion did nothing.
  ASSERT_TRUE(Accounts().IsLoggedIn());

  game.Tap("profileButton");
  game.Tap("editUserDetailsButton");
  game.Tap("deleteAccountButton");
  // The first tap deletes nothing yet, as the check after it shows; it takes a second tap on a
  // button of the same name.
  game.Tap("confirmDelete");
  EXPECT_TRUE(Accounts().IsLoggedIn());
  game.Tap("confirmDelete");
  EXPECT_FALSE(Accounts().IsLoggedIn());
}

}  // namespace
