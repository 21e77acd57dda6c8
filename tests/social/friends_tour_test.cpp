/*
 * Walks a running game through its friends and profile screens, once for each tour language, and
 * shoots a picture at each stage. Stored players on the test server supply the friends, while a
 * reply hook and pushed answers decide what the game hears and when. A reply renamed to a command
 * of the tour's own keeps a screen in its loading state until the real data is sent. Each step
 * starts from the screen the last one left, so popups are closed before the next tap and the order
 * of steps matters.
 */
#include <filesystem>

#include "core/records/byte_converter.h"
#include "core/records/player_prefs_constant.h"
#include "core/session/data_manager.h"
#include "engine/application.h"
#include "engine/assets/asset_index.h"
#include "engine/preferences.h"
#include "net/requests/request_handler_manager.h"
#include "social/friends/friend_profile_manager.h"
#include "social/friends/friends_manager.h"
#include "social/friends/in_app_notification_manager.h"
#include "support/game/home_fixture.h"
#include "support/game/tour_languages.h"
#include "ui/language/current_language.h"

namespace {

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

// Every screen of the friends and the profile, with friends in every state.
class FriendsTour : public HomeFixture, public testing::WithParamInterface<std::string> {
 protected:
  // Sends the game a message it need not have asked for, marked as successful with 200. The three
  // frames let the game take it in before the test goes on.
  void Answer(std::string command, wire::Object params) {
    game.Server().Push(std::move(command), params.Put(ACK_MESSAGE, 200));
    game.Frames(3);
  }
  void Shoot(std::string_view control, std::string_view name) {
    // The language is part of the picture's name, so that runs in different languages do not
    // overwrite each other.
    ShootOnceShown(game, control, fmt::format("friends_{}_{}", GetParam(), name));
  }
  void Close(std::string_view popup) {
    game.Tap(fmt::format("{}/closeButton", popup));
    // Without this wait the next tap could still meet the closing popup.
    game.WaitUntilGone(popup);
  }
};

TEST_P(FriendsTour, EveryScreen) {
  const struct {
    const char *id, *name;
    int level, status;
  } friends[] = {{"t1", "Marta", 12, 1},
                 {"t2", "Kenji", 7, 3},
                 {"t3", "Aleksandra Wiśniewska", 31, 2},
                 {"t4", "Lu", 3, 2}};
  for (const auto& other : friends) {
    // This stores only the friends' side of each friendship; the player's own list is filled after
    // Arrive.
    game.Server()->EditPlayer(other.id, [&](server::Player& player) {
      player.profile.userName = other.name;
      player.profile.level = other.level;
      player.friends.push_back(kKnownUserId);
    });
  }
  // Set before Arrive, so that the first screens already come up in this language.
  CurrentLanguage::SetCode(GetParam());
  Arrive();
  // Two strangers and a friend have looked at the player's profile lately, and Marta's gift waits for him.
  for (const auto& [id, name] : {std::pair{"w1", "Hamza"}, std::pair{"w2", "Ines Oliveira"}}) {
    game.Server()->EditPlayer(id, [&](server::Player& player) {
      player.profile.userName = name;
      player.profile.level = 9;
    });
  }
  game.Server()->EditPlayer(kKnownUserId, [&](server::Player& player) {
    for (const auto& other : friends) player.friends.push_back(other.id);
    player.social.viewers = {{"w2", 3}, {"t1", 2}, {"w1", 1}};
    player.social.giftsWaiting = {"t1"};
  });
  // The player's record changed after he arrived, so the game has to ask for its friends again.
  // The wait below expects the four rows of the table: a fifth friend would need that number
  // changed too.
  RequestHandlerManager::SendRequest(UPDATE_FB_FRIENDS_AND_GET_LATEST);
  game.WaitUntil([] { return UIData::friendsData && UIData::friendsData->friends.size() == 4; });

  std::vector<UserStatusInfo> statuses;
  for (const auto& other : friends) statuses.push_back({other.id, other.status});
  // The friends are stored players who never come online: the tour says how available they are.
  bool answering = false;
  game.Server().onReply = [&](wire::Extension& reply) {
    if (reply.command != GET_AVAILIBILITY_STATUS_OF_FRIENDS) return;
    // The game does not take the renamed reply for the statuses, so the list stays loading.
    if (!answering) reply.command = "held_by_the_tour";
    reply.params.Put(GET_SENT_GIFT_IDS, base::Encode(std::vector<std::string>{"t3"}));
    reply.params.Put(GET_RECEIVED_GIFT_IDS, base::Encode(std::vector<std::string>{"t1"}));
    reply.params.Put(FRIENDS_AVAILIBILITY_STATUS_STRING, ByteConverter::Compress(statuses));
  };
  game.Tap("tabFriends");
  Shoot("friendsList", "loading");
  // The hook holds this flag by reference, so later replies pass under their own name. The one
  // already renamed is lost, which is why the request is sent again below.
  answering = true;
  // These two requests also fill the popup that requestButton opens further down.
  const std::vector<FriendInfo> pending{{.level = 5, .userName = "Noor", .userId = "r1"},
                                        {.level = 18, .userName = "Jean-Baptiste", .userId = "r2"}};
  Answer(GET_PENDING_RECEIVED_REQUEST, {{GET_RECEIVED_REQUEST, base::Encode(pending)}});
  RequestHandlerManager::SendRequest(GET_AVAILIBILITY_STATUS_OF_FRIENDS);
  Shoot("friendCard", "list");

  // The viewers: waiting for them, then as a guest sees them, then as a linked player does.
  game.Server().onReply = [&](wire::Extension& reply) {
    // This hook replaces the one before, so replies about availability are no longer rewritten
    // from here on.
    if (reply.command == GET_VIEWED_USER_LIST) reply.command = "held_by_the_tour";
  };
  game.Tap("viewersTab");
  Shoot("viewersLoading", "viewers_loading");
  game.Server().onReply = {};
  RequestHandlerManager::SendRequest(GET_VIEWED_USER_LIST);
  Shoot("viewersCountText", "viewers_guest");
  // Linked, he sees who they were.
  engine::prefs::SetInt(PlayerPrefsConstant::FBLogin, 1);
  RequestHandlerManager::SendRequest(GET_VIEWED_USER_LIST);
  Shoot("profileViewerCard", "viewers");
  // Back to a guest for the rest of the tour.
  engine::prefs::SetInt(PlayerPrefsConstant::FBLogin, 0);
  game.Tap("suggestedTab");
  game.WaitFor("suggestedFriend");

  // Marta's gift, claimed from her card.
  game.Tap("friendCard/giftButton");
  Shoot("itemNotification", "gift_claimed");
  game.WaitUntilGone("itemNotification", 8);
  game.Server().onReply = [&](wire::Extension& reply) {
    // Marta is not there to be challenged, but the tour shows the card counting down; and it shows the
    // profile loading before it gives the record.
    if (reply.command == FRIEND_CHALLENGED || reply.command == GET_FRIEND_PROFILE)
      reply.command = "held_by_the_tour";
  };
  game.Tap("playFriend");
  // Lets the countdown move on from its start before the picture is taken.
  game.Wait(3.5f);
  Shoot("challengeTimer", "challenged");

  game.Tap("requestButton");
  Shoot("friendRequestPopup", "requests");
  game.Tap("friendRequest/acceptRequest");
  Shoot("requestAccepted", "request_accepted");
  Close("friendRequestPopup");

  game.Tap("friendCard");
  Shoot("profileLoading", "profile_loading");
  HomeScreen::ProfileData record;
  // Read after the card was tapped, so that the record carries the id of the profile that is open.
  record.userId = FriendProfileManager::Instance->GetProfileUserID();
  record.profileInfoData = {
      .level = 12, .totalCoins = 48200, .currentCoins = 3150, .medalsEarned = 64, .name = "Marta"};
  // The figures agree with each other: 80 wins in 140 matches are 57.1 percent, hence 57.
  record.profileStatsData = {.totalMatches = 140,
                             .winRatio = 57,
                             .streak = 4,
                             .matchesWon = 80,
                             .highestLevel = 12,
                             .totalCoinsWon = 61000};
  record.skillsData = {{.title = "POWER", .playerAttr = 5, .ballAttr = 3, .totalAttr = 11},
                       {.title = "ACCURACY", .playerAttr = 4, .ballAttr = 2, .totalAttr = 11},
                       {.title = "CURVE", .playerAttr = 3, .ballAttr = 1, .totalAttr = 11},
                       {.title = "GOALKEEPING", .playerAttr = 5, .ballAttr = 0, .totalAttr = 6}};
  // The hook still holds the server's own reply to this command, so the record is pushed instead.
  Answer(GET_FRIEND_PROFILE, {{LEADER_PROFILE, base::Encode(record)}});
  Shoot("profileName", "profile");
  game.Tap("removeFriend");
  Shoot("genericPopup", "remove");
  // The left button is the one that removes a friend, so this tap leaves Marta on the list.
  game.Tap("genericPopup/rightButton");

  // The profile editor, with a long picture from the gallery cut to its square.
  std::filesystem::create_directories(engine::DataFolder() / "gallery");
  // copy_file fails if the folder is missing or the target already exists, so the folder is made
  // first and each run needs a fresh data folder. The picture must be in place before the gallery
  // opens.
  std::filesystem::copy_file(
      engine::RequireAsset(engine::AssetKind::Picture, "Sprites/Backgrounds/stadium_blur"),
      engine::DataFolder() / "gallery" / "stadium.png");
  game.Tap("profileButton");
  game.Tap("editUserDetailsButton");
  game.WaitFor("changeProfilePanel");
  game.Tap("editImageButton");
  game.WaitFor("GallerySheet/picture0");
  game.Wait(1.5f);
  Shoot("GallerySheet", "gallery");
  game.Tap("GallerySheet/picture0");
  game.WaitUntilGone("GallerySheet");
  Shoot("changeProfilePanel", "edit_cropped");
  // Closed without a tap on saveProfile: the cut picture is only shown in the editor.
  Close("changeProfilePanel");
  Close("profilePanel");

  // Handed straight to the manager, with no server message. It names Kenji, t2, and is rejected
  // below so that no match starts.
  InAppNotificationManager::Instance->AddNotification(NotificationPopup::NotificationType::CHALLENGE_REQUEST,
                                                      "t2");
  Shoot("challengePopup", "challenge");
  game.Tap("rejectChallenge");

  game.Tap("profileButton");
  Shoot("profilePage", "own_profile");
  game.Tap("editUserDetailsButton");
  Shoot("changeProfilePanel", "edit");
  game.Tap("deleteAccountButton");
  Shoot("deleteAccountPopup", "delete");
  game.Tap("confirmDelete");
  Shoot("deleteAlert", "delete_sure");
  // The first confirmDelete only brings up this second question; another would delete the account,
  // which the settings picture still needs.
  game.Tap("keepAccount");
  game.WaitUntilGone("deleteAccountPopup");
  Close("changeProfilePanel");
  game.Tap("settingsTab");
  Shoot("settingsPage", "settings");
  Close("profilePanel");
}

TEST_P(FriendsTour, NoFriendsYet) {
  CurrentLanguage::SetCode(GetParam());
  Arrive();
  game.Tap("tabFriends");
  // The manager exists only some time after the tab is tapped, and the empty lists are pushed once
  // it is there to show them.
  game.WaitUntil([] { return static_cast<bool>(FriendsManager::Instance); });
  Answer(GET_AVAILIBILITY_STATUS_OF_FRIENDS,
         {{GET_NOTIFICATION, ""},
          {GET_SENT_GIFT_IDS, "[]"},
          {GET_RECEIVED_GIFT_IDS, "[]"},
          {FRIENDS_AVAILIBILITY_STATUS_STRING, ByteConverter::Compress(std::vector<UserStatusInfo>{})}});
  Shoot("noFriendsPanel", "none");
  // The invite goes out on the device's chooser.
  game.Tap("inviteFriendButton");
  Shoot("ShareSheet", "invite_chooser");
  Close("ShareSheet");
  game.Tap("viewersTab");
  Shoot("noViewers", "viewers_none");
}

// Both tests run for every language: three languages, for example, would make six runs.
INSTANTIATE_TEST_SUITE_P(In, FriendsTour, testing::ValuesIn(TourLanguages()));

}  // namespace
