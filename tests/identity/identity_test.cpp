/*
 * Checks where the game gets the player's identity at start: from the save slot in the cloud, from
 * the preferences of a linked account, or from a new guest when neither gives an id. Most tests
 * prepare the slot, the preferences or a failing service once the game is built, and then let it
 * run until UIData holds an id. The last test covers the games platform on its own, with its
 * shared sign-in and its count of played time.
 */
#include <gmock/gmock.h>

#include "core/session/data_manager.h"
#include "engine/application.h"
#include "engine/preferences.h"
#include "identity/games_services/gaming_platform.h"
#include "identity/games_services/player_save_data.h"
#include "platform/identity/local_authentication.h"
#include "platform/identity/local_games_services.h"
#include "support/game/login_flows.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace {

using Brellix::SignInServices::GamingPlatform;
using Brellix::SignInServices::PlayerSaveData;
namespace UIData = DataManager::UIData;

platform::LocalGamesServices& Cloud() { return platform::Get<platform::LocalGamesServices>(); }
base::Path SlotFile() { return Cloud().SlotFile(GamingPlatform::defaultSlot); }

std::string IdInSlot() {
  return PlayerSaveData::FromBytes(base::AsBytes(base::ReadFile(SlotFile()).value())).value().userId;
}

// The id appears before the start is done; five more frames leave time for what follows it, such
// as writing the slot.
void WaitForId(GameDriver& game) {
  game.WaitUntil([] { return !UIData::user_id.empty(); });
  game.Frames(5);
}

TEST(Identity, AFreshInstallFindsItsAccountInTheCloud) {
  const TemporaryFolder cloud;
  RunInOwnProcess([&] {
    // The launches share the cloud folder alone, so the name can come back through the slot but
    // not through local preferences.
    GameDriver game({.cloudFolder = cloud.Path()});
    ReachHomeAsNewPlayer(game, "Marta");
  });
  GameDriver game({.cloudFolder = cloud.Path()});
  WaitForHome(game);
  EXPECT_EQ(UIData::playerDetails.userName, "Marta");
}

TEST(Identity, AFailedCloudReadNeverCostsTheOldAccount) {
  const TemporaryFolder data;
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = data.Path()});
    base::WriteFile(SlotFile(), R"({"userId":"old"})");
    Cloud().reads.fails = true;
    WaitForId(game);
    EXPECT_NE(UIData::user_id, "old");
    EXPECT_EQ(IdInSlot(), "old");
    // A slot that could not be read is not an empty one: the player gets a new guest, the old save
    // is not written over, and the 0 records that no read has succeeded yet.
    EXPECT_EQ(engine::prefs::GetInt("GPGS_Loaded"), 0);
  });
  GameDriver game({.dataFolder = data.Path()});
  WaitForId(game);
  EXPECT_EQ(engine::prefs::GetInt("GPGS_Loaded"), 1);
  // The read now succeeds, but this device already has a guest of its own, who is kept while the
  // slot stays as it was.
  EXPECT_NE(UIData::user_id, "old");
  EXPECT_EQ(IdInSlot(), "old");
}

TEST(Identity, ACorruptSlotAndALinkWithoutAnIdBothLeadToANewGuest) {
  GameDriver game;
  LogCapture log;
  base::WriteFile(SlotFile(), "{\"userId\":");
  // The flag says linked but no userID is stored with it, so neither this route nor the cut-off
  // slot yields an id.
  engine::prefs::SetInt("fbLogin", 1);
  WaitForId(game);
  EXPECT_TRUE(log.Contains("Cannot read the cloud save"));
  EXPECT_EQ(UIData::user_id.size(), 28u);
  EXPECT_EQ(UIData::PName, "Guest_" + UIData::user_id.substr(0, 4));
  // Unlike a slot whose read failed, a corrupt one is replaced with the new guest's id.
  EXPECT_EQ(IdInSlot(), UIData::user_id);
}

TEST(Identity, ALinkedAccountComesFromThePreferencesEvenWithoutTheGamesPlatform) {
  GameDriver game;
  Cloud().signIn.fails = true;
  engine::prefs::SetInt("fbLogin", 1);
  engine::prefs::SetString("userID", "linked");
  engine::prefs::SetString("guest_userID", "guest");
  WaitForId(game);
  EXPECT_EQ(UIData::user_id, "linked");
  EXPECT_EQ(UIData::guest_userId, "guest");
}

TEST(Identity, EachFailureOfTheSignInServiceShowsTheNoInternetPanel) {
  GameDriver game;
  auto& authentication = platform::Get<platform::LocalAuthentication>();
  // In the first round the check fails; in the second it passes and the sign-in fails. The button
  // is there once the failure has brought up the panel, and lifting the failure after the tap lets
  // the game go on.
  for (platform::Responder* step : {&authentication.check, &authentication.signIn}) {
    step->fails = true;
    game.Tap("tryAgainButton");
    step->fails = false;
    game.WaitUntilGone("noInternetPanel");
  }
  game.WaitFor("namePanel");
}

TEST(GamesServices, OneSignInAnswersAllWhoWaitAndOnlyForegroundTimeCounts) {
  GameDriver game({.scene = "empty"});
  // There before any scene, whether or not a loading screen ever asks for it.
  ASSERT_TRUE(GamingPlatform::Instance);
  GamingPlatform& platform = *GamingPlatform::Instance;
  std::string heard;
  platform.CloudSave().Load("slot", [&](const auto& content) { heard += content ? "read " : "unread "; });
  platform.Auth().AutoSignIn([&](bool signedIn) { heard += signedIn ? "auto " : "no "; });
  Cloud().signIn.fails = true;  // A second request would fail.
  platform.Auth().ManualSignIn([&](bool signedIn) { heard += signedIn ? "manual" : "no"; });
  game.Frames(2);
  // The load came before any sign-in and so has no content. The manual request joins the sign-in
  // already under way and hears its success.
  EXPECT_EQ(heard, "unread auto manual");

  using namespace std::chrono_literals;
  // Each visit has 10 seconds in front and 100 paused: 20 in all, where counting the pauses would
  // give 220. Rounding down drops the fractions that the frames add.
  for (int visit = 0; visit < 2; ++visit) {
    game.SkipTime(10s);
    engine::SetPaused(true);
    game.SkipTime(100s);
    engine::SetPaused(false);
  }
  EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(platform.GetPlayedTime()), 20s);
}

}  // namespace
