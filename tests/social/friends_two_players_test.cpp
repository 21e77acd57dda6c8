#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <thread>

#include "app/command_line.h"
#include "app/local_services.h"

#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "core/session/last_match.h"
#include "engine/assets/localisation.h"
#include "engine/assets/picture.h"
#include "engine/canvas/widgets.h"
#include "net/requests/request_handler_manager.h"
#include "platform/notifications/desktop_notification_centre.h"
#include "platform/settings.h"
#include "platform/sharing/local_sharing.h"
#include "social/friends/friends_manager.h"
#include "social/friends/gifts_manager.h"
#include "social/pictures/s3_profile_image_manager.h"
#include "support/game/lockstep.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/notification_bus.h"
#include "support/launch_recorder.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace {

using namespace NetworkConstants;
using namespace std::chrono_literals;
namespace UIData = DataManager::UIData;

// Two games on one server, over TCP.
class FriendsOverTcp : public testing::Test {
 protected:
  GameDriver::Options DeviceOf(const std::string& name, std::vector<std::string> arguments = {}) const {
    // Each install has its cloud beside its data folder, as the game's own start gives it.
    return {.dataFolder = folder.Path() / name,
            .seed = std::hash<std::string>()(name),
            .cloudFolder = folder.Path() / (name + "-cloud"),
            .serverAddress = server->Address(),
            .arguments = std::move(arguments)};
  }
  // Stops the server and starts it again on its files, as after a crash or an update.
  void RestartServer() {
    server.reset();
    server.emplace(folder.Path() / "server", ServerProcess::Time::Stepped, PushFolder());
  }
  // Where the server leaves pushes for those who are away: beside the games' data folders.
  base::Path PushFolder() const { return folder.Path() / "brellix-football-push"; }
  void Play(const std::vector<std::function<void()>>& players) {
    ASSERT_NO_FATAL_FAILURE(lockstep::Play(*server, players));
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
  // As a player does it: opens the Friends tab now and then, until it lists the friend, or no longer does.
  static void SeeInFriends(GameDriver& game, std::string_view name, bool listed = true) {
    for (float waited = 0; waited < 60; waited += 2) {
      Reopen(game);
      if (HasFriend(name) == listed) break;
      game.Wait(2);
    }
    ASSERT_EQ(HasFriend(name), listed) << name << (listed ? " never came into" : " never left")
                                       << " the friends list, which shows: " << game.TextOf("friendsScreen");
    EXPECT_EQ(game.Shows(name), listed) << game.TextOf("friendsScreen");
  }

  static std::size_t FriendCount() { return UIData::friendsData ? UIData::friendsData->friends.size() : 0; }
  // Adds suggested players, swiping along their strip, until the list holds that many friends. The bots among
  // them accept at once.
  static void BefriendSuggested(GameDriver& game, std::size_t count) {
    for (int attempt = 0; attempt < 60 && FriendCount() < count; ++attempt) {
      if (!game.CanTap("suggestedFriend/addSuggestedFriend")) {
        game.Swipe({{0.85f, 0.1f}, {0.15f, 0.1f}}, 0.3f);
        continue;
      }
      game.Tap("suggestedFriend/addSuggestedFriend");
      const std::size_t before = FriendCount();
      for (int look = 0; look < 10 && FriendCount() == before; ++look) {
        game.Wait(1);
        Reopen(game);
      }
    }
    ASSERT_EQ(FriendCount(), count);
  }
  // Taps the next gift button that takes a tap, scrolling down the list for one.
  static void TapNextGift(GameDriver& game) {
    // The toast of the last gift lies over the list for a while.
    game.WaitUntilGone("toast");
    for (int swipe = 0; swipe < 20 && !game.CanTap("giftButton"); ++swipe)
      game.Swipe({{0.3f, 0.42f}, {0.3f, 0.62f}}, 0.3f);
    game.Tap("giftButton");
  }

  // As SeeInFriends, until a gift from the friend waits to be claimed.
  static void SeeAGiftWaiting(GameDriver& game) {
    const auto waits = [] {
      return GiftsManager::Instance && !GiftsManager::Instance->GiftReceived().empty();
    };
    for (float waited = 0; waited < 60 && !waits(); waited += 2) {
      game.Wait(2);
      Reopen(game);
    }
    ASSERT_TRUE(waits()) << "No gift came";
  }

  // Taps the invite button of a Friends tab that lists nobody yet, and returns the link that it shared.
  static std::string ShareInvite(GameDriver& game) {
    game.Tap("tabFriends");
    game.Tap("inviteFriendButton");
    game.Tap("ShareSheet/copyLink");
    game.WaitFor("PlatformNotice");
    EXPECT_EQ(game.TextOf("PlatformNotice/message"), engine::Localise("Share_Copied"));
    const std::string shared = platform::Get<platform::ClipboardSharing>().LastShared();
    const std::string link = shared.substr(shared.rfind(' ') + 1);
    EXPECT_TRUE(link.starts_with(platform::Setting("invite_link_prefix") + "/")) << shared;
    EXPECT_EQ(link.find(UIData::playerDetails.userId), std::string::npos) << "The link is not short";
    return link;
  }
  // Starts the game's program again on the data folder of a running game, as the system does for a link
  // that is opened: it hands the link over to that game and ends. Without a display it could not start a
  // game of its own.
  void OpenInRunningGame(std::string_view name, const std::string& link) const {
    const std::string program = base::ProgramFolder() / "football";
    const std::string dataFolder = folder.Path() / name;
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) {
      const std::string_view entry = *variable;
      const bool names = entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=") ||
                         entry.starts_with("QT_QPA_PLATFORM=");
      if (!names) environment.push_back(*variable);
    }
    environment.push_back(nullptr);
    const char* arguments[] = {program.c_str(), "--data-dir", dataFolder.c_str(),
                               "--open-link",   link.c_str(), nullptr};
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      execve(program.c_str(), const_cast<char**>(arguments), environment.data());
      _exit(127);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "football --open-link ended with " << status;
  }

  // A new player who opens, in his running game, the link that the inviter shared, and then lists her.
  std::function<void()> JoinsByTheLink(std::string name, std::string inviter) const {
    return [this, name, inviter] {
      GameDriver game(DeviceOf(name));
      ReachHomeAsNewPlayer(game, name);
      game.Tap("tabFriends");
      AwaitWord(game, "link");
      ASSERT_NO_FATAL_FAILURE(OpenInRunningGame(name, Read("link")));
      SeeInFriends(game, inviter);
    };
  }

  // A returning player who signs in and finds these friends, by name, and nobody else.
  std::function<void()> Lists(std::string name, std::vector<std::string> friends) const {
    return [this, name, friends] {
      GameDriver game(DeviceOf(name));
      WaitForHome(game);
      game.Tap("tabFriends");
      game.WaitUntil([] { return UIData::friendsData.has_value(); });
      std::vector<std::string> listed;
      std::ranges::transform(UIData::friendsData->friends, std::back_inserter(listed), &FriendInfo::userName);
      std::ranges::sort(listed);
      EXPECT_EQ(listed, friends) << name;
    };
  }

  // The players' processes tell each other how far they are by files.
  // A word comes whole: it is written aside and then renamed.
  void Tell(std::string_view what, std::string_view text = "") const {
    const base::Path file = folder.Path() / what;
    std::ofstream(base::Path(file) += ".part") << text;
    std::filesystem::rename(base::Path(file) += ".part", file);
  }
  void AwaitWord(GameDriver& game, std::string_view what) const {
    game.WaitUntil([&] { return std::filesystem::exists(folder.Path() / what); }, 120);
  }
  std::string Read(std::string_view what) const {
    std::string text;
    std::ifstream(folder.Path() / what) >> text;
    return text;
  }

  TemporaryFolder folder;
  std::optional<ServerProcess> server{std::in_place, folder.Path() / "server", ServerProcess::Time::Stepped,
                                      PushFolder()};
};

// Ann shares an invite. Bob starts his game with it, Cid is given it while his runs, as a second start of
// the game on his data folder does: she lists both, and each of them lists her. Cid then removes Ann, which
// drops him from her list too, and after a restart of the server and the games all of it holds.
TEST_F(FriendsOverTcp, AnInviteLinkBefriendsAtLaunchAndWhileRunning) {
  Play({[this] {
    GameDriver game(DeviceOf("Ann"));
    ReachHomeAsNewPlayer(game, "Ann");
    Tell("link", ShareInvite(game));
  }});
  const std::string link = Read("link");
  ASSERT_FALSE(link.empty());

  Play({[this] {
          GameDriver game(DeviceOf("Ann"));
          WaitForHome(game);
          game.Tap("tabFriends");
          SeeInFriends(game, "Bob");
          SeeInFriends(game, "Cid");
          Tell("Ann sees Cid");
          SeeInFriends(game, "Cid", false);
        },
        [&] {
          GameDriver game(DeviceOf("Bob", {"--open-link", link}));
          ReachHomeAsNewPlayer(game, "Bob");
          game.Tap("tabFriends");
          SeeInFriends(game, "Ann");
        },
        [&] {
          GameDriver game(DeviceOf("Cid"));
          ReachHomeAsNewPlayer(game, "Cid");
          game.Tap("tabFriends");
          ASSERT_NO_FATAL_FAILURE(OpenInRunningGame("Cid", link));
          SeeInFriends(game, "Ann");

          AwaitWord(game, "Ann sees Cid");
          game.Tap("friendCard");
          game.WaitFor("profileName");
          EXPECT_EQ(game.TextOf("profileName"), "Ann");
          game.Tap("removeFriend");
          game.Tap("genericPopup/leftButton");
          game.WaitUntilGone("genericPopup");
          EXPECT_FALSE(HasFriend("Ann"));
        }});

  RestartServer();
  Play({Lists("Ann", {"Bob"}), Lists("Bob", {"Ann"}), Lists("Cid", {})});
}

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
  Play({ann, bob});
  const auto resultOf = [&](const char* name) {
    std::string result;
    std::ifstream(folder.Path() / name / "played") >> result;
    return result;
  };
  EXPECT_EQ(resultOf("Ann"), "1");
  EXPECT_EQ(resultOf("Bob"), "-1");
}

// After a friendly match Ann offers a rematch, which Bob leaves unanswered. Her bubble and his tell of the
// offer while their buttons stand, and go with them when the half minute is up.
TEST_F(FriendsOverTcp, AnUnansweredRematchTakesItsBubblesWithIt) {
  const auto playAFriendly = [](GameDriver& game, Outcome outcome) {
    game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); }, 60);
    PlayMatch(game, outcome);
    game.WaitFor("rematchButton", 40);
  };
  const auto ann = [&] {
    GameDriver game(DeviceOf("Ann"));
    ReachHomeAsNewPlayer(game, "Ann");
    Tell("link", ShareInvite(game));
    SeeInFriends(game, "Bob");
    game.Tap("playFriend");
    playAFriendly(game, Outcome::Win);
    // Well into both windows.
    game.Wait(5);
    game.Tap("rematchButton");
    game.Wait(20);
    EXPECT_TRUE(game.IsShown("ownBubble/balloon"));
    game.WaitUntilGone("rematchButton", 10);
    EXPECT_FALSE(game.IsShown("ownBubble/balloon"));
  };
  const auto bob = [&] {
    GameDriver game(DeviceOf("Bob"));
    ReachHomeAsNewPlayer(game, "Bob");
    game.Tap("tabFriends");
    AwaitWord(game, "link");
    ASSERT_NO_FATAL_FAILURE(OpenInRunningGame("Bob", Read("link")));
    SeeInFriends(game, "Ann");
    game.Tap("acceptChallenge", 60);
    playAFriendly(game, Outcome::Lose);
    game.WaitFor("opponentBubble/balloon", 20);
    EXPECT_THAT(game.TextOf("opponentBubble"), testing::HasSubstr("rematch"));
    game.Wait(20);
    EXPECT_TRUE(game.CanTap("rematchButton"));
    EXPECT_TRUE(game.IsShown("opponentBubble/balloon"));
    game.WaitUntilGone("rematchButton", 10);
    EXPECT_FALSE(game.IsShown("opponentBubble/balloon"));
  };
  Play({ann, bob});
}

// Ann, befriended by her link, takes a new name and a picture from her gallery; Bob sees both after the
// server and the games restarted. She then deletes her account: she starts again as a new guest, Bob's list
// drops her, and neither her data folder nor the server's files hold anything of the old player.
TEST_F(FriendsOverTcp, ANewNameAndPictureShowAfterARestartAndADeletedAccountLeavesNothing) {
  Play({[this] {
          GameDriver game(DeviceOf("Ann"));
          ReachHomeAsNewPlayer(game, "Ann");
          Tell("link", ShareInvite(game));
          SeeInFriends(game, "Bob");

          // A picture wider than high, which the editor cuts to its centred square.
          std::filesystem::create_directories(folder.Path() / "Ann" / "gallery");
          const base::Bytes picture =
              engine::Picture::Load("Sprites/NonRetina/BagOpening/basic_bag").EncodeJpeg(600, 90);
          ASSERT_FALSE(picture.empty());
          ASSERT_TRUE(base::WriteFile(folder.Path() / "Ann" / "gallery" / "me.jpg", base::AsText(picture)));
          game.Tap("tabHome");
          game.Tap("profileButton");
          game.Tap("editUserDetailsButton");
          game.Tap("nameField");
          for (int letter = 0; letter < 12; ++letter) game.PressKey('\b');
          game.Type("Annabel");
          game.Tap("editImageButton");
          game.Tap("GallerySheet/picture0");
          game.WaitUntilGone("GallerySheet");
          game.Tap("saveProfile");
          game.WaitUntilGone("changeProfilePanel");
          game.WaitUntil([] {
            return S3ProfileImageManager::Instance()->ProfileStatus() ==
                   S3ProfileImageManager::ProfileType::S3;
          });
          // The server answers in order, so once Bob's profile has come it holds Ann's name and picture.
          game.Tap("profilePanel/closeButton");
          game.Tap("tabFriends");
          game.Tap("friendCard");
          game.WaitFor("profileName");
          EXPECT_EQ(game.TextOf("profileName"), "Bob");
          Tell("old id", UIData::playerDetails.userId);
        },
        JoinsByTheLink("Bob", "Ann")});

  RestartServer();
  const std::string oldId = Read("old id");
  ASSERT_FALSE(oldId.empty());
  Play({[this] {
          GameDriver game(DeviceOf("Ann"));
          WaitForHome(game);
          AwaitWord(game, "Bob saw");
          game.Tap("profileButton");
          game.Tap("editUserDetailsButton");
          game.Tap("deleteAccountButton");
          game.Tap("confirmDelete");
          game.Tap("confirmDelete");
          game.WaitFor("nameInput", 30);
          ReachHomeAsNewPlayer(game, "Nova");
          Tell("Ann deleted");
        },
        [this] {
          GameDriver game(DeviceOf("Bob"));
          WaitForHome(game);
          game.Tap("tabFriends");
          SeeInFriends(game, "Annabel");
          // Her picture, which comes from the storage after the list, takes the place of the stock one.
          const auto shown = [&] {
            return game.Find("friendCard/avatarPicture").As<engine::Image>().GetPicture();
          };
          const engine::Picture stock = engine::Picture::Load("Sprites/NonRetina/MatchMaking/Shuffle/27");
          game.WaitUntil([&] { return shown() && shown() != stock; });
          EXPECT_EQ(shown().Size(), Vec2(256, 256));
          Tell("Bob saw");
          AwaitWord(game, "Ann deleted");
          SeeInFriends(game, "Annabel", false);
        }});

  // Whatever a file holds, or is called, names the old player no more, once the server has shut down. The
  // journal of analytics stands for a remote service, which keeps what it was sent.
  server.reset();
  const auto filesNaming = [&](const base::Path& root) {
    std::vector<std::string> naming;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file() || entry.path().filename() == "analytics.jsonl") continue;
      const bool named = entry.path().native().find(oldId) != std::string::npos ||
                         base::ReadFile(entry.path()).value_or("").find(oldId) != std::string::npos;
      if (named) naming.push_back(entry.path().lexically_relative(folder.Path()));
    }
    return naming;
  };
  EXPECT_THAT(filesNaming(folder.Path() / "Ann"), testing::IsEmpty());
  EXPECT_THAT(filesNaming(folder.Path() / "server"), testing::IsEmpty());
  EXPECT_THAT(filesNaming(folder.Path() / "brellix-football-pictures"), testing::IsEmpty());
  EXPECT_THAT(filesNaming(folder.Path() / "Ann-cloud"), testing::IsEmpty());
}

// Ann and Bob, friends by her link, exchange gifts across restarts of the server and the games: her gift
// waits for Bob through a restart, his claim sends one back, and after another restart neither may give
// again that day, nor is a claimed gift offered twice.
TEST_F(FriendsOverTcp, GiftsOutliveRestartsAndAreClaimedOnce) {
  Play({[this] {
          GameDriver game(DeviceOf("Ann"));
          ReachHomeAsNewPlayer(game, "Ann");
          Tell("link", ShareInvite(game));
          SeeInFriends(game, "Bob");
          game.Tap("giftButton");
          game.WaitForText(engine::Localise("Gift_Sent_to"));
          EXPECT_EQ(GiftsManager::Instance->GiftedList().size(), 1u);
        },
        JoinsByTheLink("Bob", "Ann")});

  RestartServer();
  Play({[this] {
          GameDriver game(DeviceOf("Ann"));
          WaitForHome(game);
          game.Tap("tabFriends");
          // Bob's claim sent her one back, which she claims in turn; she gave him one today already.
          SeeAGiftWaiting(game);
          game.Tap("giftButton");
          game.WaitUntil([] { return GiftsManager::Instance->GiftReceived().empty(); });
          EXPECT_FALSE(game.CanTap("giftButton"));
        },
        [this] {
          GameDriver game(DeviceOf("Bob"));
          WaitForHome(game);
          game.Tap("tabFriends");
          SeeAGiftWaiting(game);
          game.Tap("giftButton");
          game.WaitUntil([] { return GiftsManager::Instance->GiftReceived().empty(); });
          game.WaitForText(engine::Localise("Gift_Sent_to"));
        }});

  RestartServer();
  const auto givenAndClaimed = [this](std::string name) {
    return [this, name] {
      GameDriver game(DeviceOf(name));
      WaitForHome(game);
      Reopen(game);
      EXPECT_EQ(GiftsManager::Instance->GiftedList().size(), 1u) << name;
      EXPECT_THAT(GiftsManager::Instance->GiftReceived(), testing::IsEmpty()) << name;
      EXPECT_FALSE(game.CanTap("giftButton")) << name;
    };
  };
  Play({givenAndClaimed("Ann"), givenAndClaimed("Bob")});
}

// Ann gives a gift to each of ten friends, the bots whom the server suggests; the eleventh is refused, and
// she is told that the day's limit is reached, again after the server and the game restarted.
TEST_F(FriendsOverTcp, TheDailyGiftLimitHoldsAcrossRestarts) {
  // The suggestions come with the friends list, at the login, eight at a time.
  Play({[this] {
    GameDriver game(DeviceOf("Ann"));
    ReachHomeAsNewPlayer(game, "Ann");
    game.Tap("tabFriends");
    BefriendSuggested(game, 8);
  }});
  const auto refused = [](GameDriver& game) {
    TapNextGift(game);
    game.WaitForText(engine::Localise("You_have_reached_the_maximum_limit"));
    EXPECT_EQ(GiftsManager::Instance->GiftedList().size(), 10u);
  };
  Play({[&] {
    GameDriver game(DeviceOf("Ann"));
    WaitForHome(game);
    Reopen(game);
    BefriendSuggested(game, 11);
    for (std::size_t given = 0; given < 10; ++given) {
      TapNextGift(game);
      game.WaitUntil([&] { return GiftsManager::Instance->GiftedList().size() == given + 1; });
    }
    refused(game);
  }});
  RestartServer();
  Play({[&] {
    GameDriver game(DeviceOf("Ann"));
    WaitForHome(game);
    Reopen(game);
    refused(game);
  }});
}

// Bob quits, and his notifier watches for pushes; Ann challenges him from his friend card. The notifier shows
// the challenge, its Play starts Bob's game, which accepts it, and the two play the friendly by real swipes.
TEST_F(FriendsOverTcp, AFriendWhoseGameIsClosedTakesUpAPushedChallenge) {
  const NotificationBus desktop;
  const LaunchRecorder launcher(folder.Path());
  const auto ann = [&] {
    GameDriver game(DeviceOf("Ann"));
    ReachHomeAsNewPlayer(game, "Ann");
    Tell("link", ShareInvite(game));
    SeeInFriends(game, "Bob");
    const std::string bob =
        std::ranges::find(UIData::friendsData->friends, "Bob", &FriendInfo::userName)->userId;
    // Once his game has closed, and the server has seen him go.
    AwaitWord(game, "Bob has quit");
    int frames = 0;
    game.WaitUntil(
        [&] {
          if (++frames % 30 == 1) RequestHandlerManager::SendRequest(GET_AVAILIBILITY_STATUS_OF_FRIENDS);
          return frames > 30 && std::ranges::none_of(UIData::availability, [&](const UserStatusInfo& status) {
                   return status.userId == bob && (status.availibilityStatus == UserStatusInfo::kOnline ||
                                                   status.availibilityStatus == UserStatusInfo::kInMatch);
                 });
        },
        60);
    Reopen(game);
    game.Tap("playFriend");
    game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); }, 60);
    PlayMatch(game, Outcome::Win);
    Tell("Ann played", std::to_string(LastMatch::GameResult));
  };
  const auto bobUntilHeQuits = [&] {
    {
      GameDriver game(DeviceOf("Bob"));
      platform::Get<platform::DesktopNotificationCentre>().SetAllowed(true);
      ReachHomeAsNewPlayer(game, "Bob");
      game.Tap("tabFriends");
      AwaitWord(game, "link");
      ASSERT_NO_FATAL_FAILURE(OpenInRunningGame("Bob", Read("link")));
      SeeInFriends(game, "Ann");
    }
    app::HandOverNotifications(
        {.dataFolder = folder.Path() / "Bob", .server = app::ParseServerAddress(server->Address())},
        launcher.Program());
    Tell("Bob has quit");
  };
  const auto bobFromTheNotification = [&] {
    // Until Bob has quit, the others play at full speed; then in about real time, as the notifier lives in
    // it.
    const auto waitFor = [](const std::function<bool()>& condition, std::chrono::milliseconds frame,
                            int frames) {
      for (int i = 0; i < frames && !condition(); ++i) {
        lockstep::AwaitOthers();
        std::this_thread::sleep_for(frame);
      }
      return condition();
    };
    ASSERT_TRUE(
        waitFor([&] { return std::filesystem::exists(folder.Path() / "Bob has quit"); }, 0ms, 60 * 600));
    // Beside what the game left pending, such as the spin that is ready.
    const auto challenge = [&]() -> std::optional<std::int64_t> {
      for (const base::Json& shown : desktop.Shown()) {
        if (shown["summary"] == "Ann challenges you!") return shown["id"].get<std::int64_t>();
      }
      return std::nullopt;
    };
    ASSERT_TRUE(waitFor([&] { return challenge().has_value(); }, 20ms, 3000));
    desktop.Click(*challenge(), "play");
    ASSERT_TRUE(waitFor([&] { return launcher.Arguments().has_value(); }, 20ms, 500));

    GameDriver game(DeviceOf("Bob", *launcher.Arguments()));
    game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); }, 60);
    EXPECT_EQ(std::ranges::count(desktop.Closed(), base::Json(*challenge()),
                                 [](const base::Json& closed) { return closed["id"]; }),
              1)
        << "The game takes the notification that started it away";
    PlayMatch(game, Outcome::Lose);
    Tell("Bob played", std::to_string(LastMatch::GameResult));
  };
  Play({ann, bobUntilHeQuits, bobFromTheNotification});
  EXPECT_EQ(Read("Ann played"), "1");
  EXPECT_EQ(Read("Bob played"), "-1");
}

// Ann asks Bob, whom the server suggests, to be her friend. The request waits for him through a restart of
// the server; he accepts it from the requests popup, and the friendship outlives another restart.
TEST_F(FriendsOverTcp, ARequestWaitsThroughARestartAndItsAcceptBefriendsBoth) {
  Play({[this] {
    GameDriver game(DeviceOf("Bob"));
    ReachHomeAsNewPlayer(game, "Bob");
  }});
  Play({[this] {
    GameDriver game(DeviceOf("Ann"));
    ReachHomeAsNewPlayer(game, "Ann");
    game.Tap("tabFriends");
    // Bob spoke to the lobby lately.
    game.TapIn("suggestedFriend", "Bob", "addSuggestedFriend");
    // The server answers in order: once the tab's lists are back, it holds the request.
    Reopen(game);
  }});

  RestartServer();
  Play({[this] {
          GameDriver game(DeviceOf("Ann"));
          WaitForHome(game);
          game.Tap("tabFriends");
          SeeInFriends(game, "Bob");
        },
        [this] {
          GameDriver game(DeviceOf("Bob"));
          WaitForHome(game);
          game.Tap("tabFriends");
          game.Tap("requestButton");
          EXPECT_EQ(game.TextOf("friendRequest/requesterName"), "Ann");
          game.Tap("friendRequest/acceptRequest");
          game.Tap("friendRequestPopup/closeButton");
          SeeInFriends(game, "Ann");
        }});

  RestartServer();
  Play({Lists("Ann", {"Bob"}), Lists("Bob", {"Ann"})});
}

}  // namespace
