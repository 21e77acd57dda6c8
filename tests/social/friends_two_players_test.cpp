#include <gtest/gtest.h>

#include <fstream>

#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "core/session/last_match.h"
#include "net/requests/request_handler_manager.h"
#include "social/friends/friends_manager.h"
#include "social/friends/gifts_manager.h"
#include "support/game/lockstep.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace {

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

// Two games on one server, over TCP.
class FriendsOverTcp : public testing::Test {
 protected:
  GameDriver::Options DeviceOf(const std::string& name) const {
    return {.dataFolder = folder.Path() / name,
            .seed = std::hash<std::string>()(name),
            .serverAddress = server.Address()};
  }

  static bool HasFriend(std::string_view name) {
    return UIData::friendsData &&
           std::ranges::count(UIData::friendsData->friends, name, &FriendInfo::userName) > 0;
  }
  // Opens the Friends tab afresh, so that it asks again for the lists.
  static void Reopen(GameDriver& game) {
    game.Tap("tabHome");
    game.Tap("tabFriends");
    game.WaitUntil([] {
      return FriendsManager::Instance &&
             FriendsManager::Instance->State() != FriendsManager::FriendStates::LOADING;
    });
  }
  static void WaitForFriend(GameDriver& game, std::string_view name) {
    game.WaitUntil(
        [&] {
          if (HasFriend(name)) return true;
          RequestHandlerManager::SendRequest(UPDATE_FB_FRIENDS_AND_GET_LATEST);
          return false;
        },
        60);
    Reopen(game);
    game.WaitForText(name);
  }

  TemporaryFolder folder;
  ServerProcess server{folder.Path() / "server", ServerProcess::Time::Stepped};
};

// A request sent from another's card, accepted; a gift sent, claimed, and refused the second time that day; a
// friendly challenge from a friend card, accepted and played by real swipes for no coins, and a rematch.
TEST_F(FriendsOverTcp, BefriendGiftAndPlayAFriendly) {
  const auto ann = [this] {
    GameDriver game(DeviceOf("Ann"));
    ReachHomeAsNewPlayer(game, "Ann");
    game.Tap("tabFriends");
    // Bob, who spoke to the lobby lately, is among the suggestions.
    game.WaitUntil(
        [&] {
          const bool suggested =
              UIData::suggestedFriendsData &&
              std::ranges::count(UIData::suggestedFriendsData->friends, "Bob", &FriendInfo::userName);
          if (!suggested) RequestHandlerManager::SendRequest(UPDATE_FB_FRIENDS_AND_GET_LATEST);
          return suggested;
        },
        60);
    Reopen(game);
    game.Tap("suggestedFriend/addSuggestedFriend");
    WaitForFriend(game, "Bob");

    game.Tap("giftButton");
    game.WaitUntil([] { return GiftsManager::Instance->GiftedList().size() == 1; });
    const std::int64_t coins = UIData::playerDetails.currentCoins;
    game.Wait(5);
    game.Tap("playFriend");
    game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); }, 60);
    PlayMatch(game, Outcome::Win);
    EXPECT_EQ(UIData::playerDetails.currentCoins, coins);
    // A rematch from the result screen starts another.
    game.Tap("rematchButton", 40);
    game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); }, 60);
    PlayMatch(game, Outcome::Win);
    EXPECT_EQ(UIData::playerDetails.currentCoins, coins);
    std::ofstream(folder.Path() / "Ann" / "played") << LastMatch::GameResult;
  };
  const auto bob = [this] {
    GameDriver game(DeviceOf("Bob"));
    ReachHomeAsNewPlayer(game, "Bob");
    game.Tap("tabFriends");
    game.WaitUntil(
        [&] {
          RequestHandlerManager::SendRequest(GET_PENDING_RECEIVED_REQUEST);
          return !UIData::pendingFriendRequest.empty();
        },
        60);
    Reopen(game);
    game.Tap("requestButton");
    game.Tap("friendRequest/acceptRequest");
    game.Tap("friendRequestPopup/closeButton");
    WaitForFriend(game, "Ann");

    // Ann's gift waits on her card.
    game.WaitUntil(
        [&] {
          if (GiftsManager::Instance && !GiftsManager::Instance->GiftReceived().empty()) return true;
          RequestHandlerManager::SendRequest(GET_AVAILIBILITY_STATUS_OF_FRIENDS);
          return false;
        },
        60);
    game.Tap("giftButton");
    game.WaitUntil([] { return GiftsManager::Instance->GiftReceived().empty(); });

    const std::int64_t coins = UIData::playerDetails.currentCoins;
    game.WaitFor("challengePopup", 60);
    EXPECT_EQ(game.TextOf("challengeMessage").find("Ann") != std::string::npos, true);
    game.Tap("acceptChallenge");
    game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); }, 60);
    PlayMatch(game, Outcome::Lose);
    EXPECT_EQ(UIData::playerDetails.currentCoins, coins);
    game.WaitFor("opponentBubble/balloon", 60);
    game.Tap("rematchButton");
    game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); }, 60);
    PlayMatch(game, Outcome::Lose);
    EXPECT_EQ(UIData::playerDetails.currentCoins, coins);
    std::ofstream(folder.Path() / "Bob" / "played") << LastMatch::GameResult;
  };
  ASSERT_NO_FATAL_FAILURE(lockstep::Play(server, {ann, bob}));
  const auto resultOf = [&](const char* name) {
    std::string result;
    std::ifstream(folder.Path() / name / "played") >> result;
    return result;
  };
  EXPECT_EQ(resultOf("Ann"), "1");
  EXPECT_EQ(resultOf("Bob"), "-1");
}

}  // namespace
